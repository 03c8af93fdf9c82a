// A stand-in for the update library: appends one line per call to the file named by the
// environment variable SPIREX_FAKE_UPDATE_LOG. SPIREX_FAKE_UPDATE_SLEEP_MS makes a call last.
#include "shared/UpdateInterface.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Logs each exported call as one line of text. An export builds the line, turning any UTF-16 paths
// into UTF-8, and hands it to Record, which first waits if a delay is set and then appends. The
// log is opened and closed for each line, so a call's line is complete on disk before the call
// returns. Without a log path the delay still applies, but nothing is written.
void Record(const std::string& line)
{
    const char* delay = std::getenv("SPIREX_FAKE_UPDATE_SLEEP_MS");
    if (delay)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
    const char* path = std::getenv("SPIREX_FAKE_UPDATE_LOG");
    if (!path)
        return;
    if (FILE* f = std::fopen(path, "a")) {
        std::fputs(line.c_str(), f);
        std::fputc('\n', f);
        std::fclose(f);
    }
}

std::string Utf8(const char16_t* s)
{
    std::string out;
    for (; *s; ++s) {
        const char32_t c = *s;  // the tests pass no surrogate pairs
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Eleven bits over two bytes: U+0416 becomes 0xD0 0x96.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

extern "C" {

#ifndef FAKE_UPDATE_WITHOUT_VERSION_CHECK
__attribute__((visibility("default"))) void CheckForUpdate(uint8_t userAsked)
{
    std::string line = "CheckForUpdate ";
    line += std::to_string(userAsked);
    Record(line);
}
#endif

__attribute__((visibility("default"))) void CheckForPlugins(const char16_t* const* pluginPaths, int32_t count)
{
    std::string line = "CheckForPlugins ";
    line += std::to_string(count);
    for (int32_t i = 0; i < count; ++i) {
        line += i ? '|' : ' ';
        line += Utf8(pluginPaths[i]);
    }
    // Reads the slot after the last path, so a non-null array must have count + 1 readable
    // entries.
    line += pluginPaths && !pluginPaths[count] ? " (null-ended)" : " (not null-ended)";
    Record(line);
}

} // extern "C"
