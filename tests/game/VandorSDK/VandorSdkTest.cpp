// The SDK requests as the recording stand-in sees them, and the host's quit hook.
#include <gtest/gtest.h>

#include "VandorSDK/SdkBackend.h"
#include "VandorSDK/VandorSDK.h"
#include "engine/core/Log.h"

namespace {

class VandorSdkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingSdk>();
        sdk = backend.get();
        SdkBackend::install(std::move(backend));
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        SdkBackend::install(nullptr);
    }

    RecordingSdk* sdk = nullptr;
    std::vector<std::string> logLines;
};

}  // namespace

TEST_F(VandorSdkTest, EveryRequestIsRecordedAndLoggedInOrder) {
    VandorSDK::showBanner(3);
    VandorSDK::showFullAd("custom");
    VandorSDK::showBanner(4);
    VandorSDK::showFullAd("passlevel");
    VandorSDK::onQuit();
    VandorSDK::rate();
    const std::vector<std::string> expected{"showBanner 3", "showFullAd custom",
                                            "showBanner 4", "showFullAd passlevel",
                                            "onQuit",       "rate"};
    EXPECT_EQ(sdk->calls, expected);
    ASSERT_EQ(logLines.size(), expected.size());
    EXPECT_EQ(logLines[0], "sdk: showBanner 3");
}

TEST_F(VandorSdkTest, QuitReachesTheHostHookOnlyOnQuit) {
    int quits = 0;
    sdk->quitHook = [&quits] { ++quits; };
    VandorSDK::showBanner(3);
    VandorSDK::rate();
    EXPECT_EQ(quits, 0);
    VandorSDK::onQuit();
    EXPECT_EQ(quits, 1);
}

TEST_F(VandorSdkTest, TagWithFormatDirectivesOrNoTagIsRecordedSafely) {
    VandorSDK::showFullAd("%s%n");
    VandorSDK::showFullAd(nullptr);
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"showFullAd %s%n", "showFullAd "}));
}

TEST(RecordingSdk, AWindowKeepsOnlyTheLatestCallsTheHeadlessRunnerKeepsThemAll) {
    RecordingSdk window(3);
    RecordingSdk headless;
    for (int i = 0; i < 1000; ++i) {
        window.showBanner(i);
        headless.showBanner(i);
    }
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"showBanner 997", "showBanner 998", "showBanner 999"}));
    EXPECT_EQ(headless.calls.size(), 1000u);
}
