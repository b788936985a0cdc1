// Draws the game's icon from its own procedural art into a PNG (run at build time):
//   mirkzal-icon FILE [SIDE]
#include <charconv>
#include <exception>
#include <iostream>
#include <string>

#include "content/GameIcon.h"
#include "platform/backends/sdl/SdlIconWriter.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: mirkzal-icon FILE [SIDE]\n";
        // Exit code 2 means wrong arguments; 1 below means that drawing or writing failed.
        return 2;
    }
    int side = 256;
    if (argc == 3) {
        const std::string text = argv[2];
        auto result = std::from_chars(text.data(), text.data() + text.size(), side);
        // Parsing stops at the first character that is not part of the number, so "64px" gives 64
        // without an error; only the end pointer check rejects it. A number too large for an int
        // is caught by the error code.
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || side < 16 ||
            side > 1024) {
            std::cerr << "mirkzal-icon: SIDE must be a whole number from 16 to 1024, not \""
                      << text << "\"\n";
            return 2;
        }
    }
    try {
        const auto size = static_cast<float>(side);
        Platform::SdlIconWriter::WritePng(Content::GameIcon::Build(size).Tessellate(), side,
                                          argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "mirkzal-icon: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
