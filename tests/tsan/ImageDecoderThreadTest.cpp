// The image decoder's worker beside the main thread asking for, and taking, the same images.
#include "engine/backend/sdl/ImageDecoder.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FileUtils.h"

TEST(ImageDecoderThread, TakesWhatTheWorkerHasIsOnOrNeverStartedWithoutARace) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("decoder_thread_" + std::to_string(::getpid()));
    fs::create_directories(root / "res");
    engine::FileUtils::getInstance().setResourceRoot(root.string());
    std::vector<std::string> names;
    for (int i = 1; i <= 24; ++i) {
        names.push_back("res/image" + std::to_string(i) + ".png");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16 * i, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xff000000u | static_cast<Uint32>(i));
        ASSERT_EQ(IMG_SavePNG(s, (root / names.back()).c_str()), 0);
        SDL_FreeSurface(s);
    }
    {
        engine::sdl::ImageDecoder decoder;
        for (const std::string& name : names) decoder.request(name);
        // From both ends, so that some are done, one is likely in hand and some never started.
        for (size_t taken = 0; taken < names.size(); ++taken) {
            const size_t i = taken % 2 == 0 ? taken / 2 : names.size() - 1 - taken / 2;
            SCOPED_TRACE(names[i]);
            decoder.request(names[i]);
            const engine::sdl::DecodedImage image = decoder.take(names[i]);
            ASSERT_TRUE(image.pixels());
            EXPECT_EQ(image.pixels()->w, 16 * static_cast<int>(i + 1));
            EXPECT_TRUE(image.opaque());
        }
        // Asked for again and left for the destructor while the worker is on them.
        for (const std::string& name : names) decoder.request(name);
    }
    fs::remove_all(root);
}
