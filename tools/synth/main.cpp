// zorvik_synth RECIPE.sound OUT.wav: renders one sound recipe (see README.md) at build time.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Synth.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RECIPE.sound OUT.wav\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the recipe\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const synth::Recipe recipe = synth::parse(text.str(), argv[1]);
        const auto samples = synth::render(recipe);
        // Written beside the target and renamed, so a failed run never leaves half a file.
        const std::filesystem::path out = argv[2];
        std::error_code ec;
        if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
        const std::filesystem::path tmp = out.string() + ".part";
        std::string error;
        if (!synth::writeWav(tmp.string(), samples, recipe.rate, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::filesystem::rename(tmp, out, ec);
        if (ec) {
            std::fprintf(stderr, "%s: %s\n", out.c_str(), ec.message().c_str());
            return 1;
        }
    } catch (const synth::RecipeError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
