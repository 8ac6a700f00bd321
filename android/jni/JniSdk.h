// The SDK backend of the Android build: each request is a call of a static method of the Java
// bridge class.
#pragma once

#include "VandorSDK/SdkBackend.h"

class JniSdk : public SdkBackend {
  public:
    static constexpr const char* kBridgeClass = "com/android/client/Tavrin";

    void showBanner(int position) override;
    void showFullAd(const std::string& tag) override;
    void onQuit() override;
    void rate() override;
};
