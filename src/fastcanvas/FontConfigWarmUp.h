#pragma once

#include <thread>

// The system's font configuration (fontconfig's files and font caches), loaded on a thread of
// its own while the program starts its platform: the font database, built when the first text
// is measured or drawn, then finds it loaded instead of loading it itself. Loading it takes a
// good part of the program's start. Wait() before the first text; the destructor waits too.
// Without a thread to spare the font database loads it as it always would.
class TFontConfigWarmUp {
public:
    TFontConfigWarmUp();
    ~TFontConfigWarmUp();
    TFontConfigWarmUp(const TFontConfigWarmUp &) = delete;
    TFontConfigWarmUp &operator=(const TFontConfigWarmUp &) = delete;

    // Returns once the configuration is loaded (at once on later calls).
    void Wait();

private:
    std::thread thread_;
};
