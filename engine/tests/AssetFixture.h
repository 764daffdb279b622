#pragma once
// A throw-away asset folder for library tests: symbols and pictures written by the test itself,
// in a folder of its own so tests can run side by side.
#include <engine/Library.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace engine::test {

class AssetFixture {
public:
    AssetFixture() {
        static std::atomic<int> counter{0};
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("zorvik-assets-" + std::to_string(::getpid()) + "-" +
                                                          std::to_string(counter++) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        lib_.setRoot(root_);
    }
    ~AssetFixture() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Writes `text` at `relative` (e.g. "com.t/box.json").
    void write(const std::string& relative, const std::string& text) const {
        auto p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // A square picture of `size` units filled with `color`, registration at its top-left.
    void square(const std::string& relative, int size = 20, const std::string& color = "#ff0000") const {
        const auto s = std::to_string(size);
        write(relative, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + s + " " + s + "'><rect width='" + s +
                            "' height='" + s + "' fill='" + color + "'/></svg>");
    }
    Library& lib() { return lib_; }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    Library lib_;
};

}  // namespace engine::test
