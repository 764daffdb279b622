#include <engine/Content.h>

#include <algorithm>
#include <map>

namespace engine::content {

namespace {
std::map<std::string, std::string_view, std::less<>>& table() {
    static std::map<std::string, std::string_view, std::less<>> t;
    return t;
}
}  // namespace

Registration::Registration(const char* name, const unsigned char* data, std::size_t size) {
    table()[name] = std::string_view(reinterpret_cast<const char*>(data), size);
}

std::optional<std::string_view> find(std::string_view name) {
    auto it = table().find(name);
    if (it == table().end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> names() {
    std::vector<std::string> out;
    for (auto& [k, v] : table()) out.push_back(k);
    return out;
}

}  // namespace engine::content
