#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

TFontConfigWarmUp::TFontConfigWarmUp() {
    try {
        // Loads the configuration as the current one, which the font database's own FcInit
        // then finds; fontconfig makes a configuration current once, whichever thread asks.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread: nothing is loaded ahead.
    }
}

TFontConfigWarmUp::~TFontConfigWarmUp() {
    Wait();
}

void TFontConfigWarmUp::Wait() {
    if (thread_.joinable())
        thread_.join();
}
