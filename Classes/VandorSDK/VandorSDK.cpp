// The SDK requests, handed to the installed backend.
#include "VandorSDK/VandorSDK.h"

#include "VandorSDK/SdkBackend.h"

void VandorSDK::showBanner(int position) {
    SdkBackend::getInstance().showBanner(position);
}

void VandorSDK::showFullAd(const char* tag) {
    SdkBackend::getInstance().showFullAd(tag ? tag : "");
}

void VandorSDK::onQuit() {
    SdkBackend::getInstance().onQuit();
}

void VandorSDK::rate() {
    SdkBackend::getInstance().rate();
}
