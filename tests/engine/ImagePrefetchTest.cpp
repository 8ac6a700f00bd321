// Asking for pictures ahead: the list is made and handed over only when a backend can use it.
#include "engine/core/ImagePrefetch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ImagePrefetch, ListIsMadeOnlyForAnInstalledPrefetcher) {
    int listsMade = 0;
    const auto images = [&listsMade] {
        ++listsMade;
        return std::vector<std::string>{"res/a.png", "res/b.png"};
    };
    engine::prefetchImages(images);
    EXPECT_EQ(listsMade, 0) << "headless: no layout is read for nothing";

    std::vector<std::string> asked;
    engine::setImagePrefetcher([&asked](const std::string& image) { asked.push_back(image); });
    engine::prefetchImages(images);
    engine::setImagePrefetcher(nullptr);
    engine::prefetchImages(images);
    EXPECT_EQ(listsMade, 1);
    EXPECT_EQ(asked, (std::vector<std::string>{"res/a.png", "res/b.png"}));
}

}  // namespace
