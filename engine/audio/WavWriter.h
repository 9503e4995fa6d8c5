#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Streams stereo float frames into a WAVE file of 32-bit float samples, so a
// capture keeps every sample as the mixer made it (also any over full scale).
// The header's sizes are filled in when the file is closed.
class WavWriter {
public:
    // Logs why and returns none when the file cannot be made (a link or a
    // special file at `path` is refused).
    static std::unique_ptr<WavWriter> Open(const std::string& path, int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // False once a write has failed or the file is full (4 GB); logged once.
    bool Write(const float* stereo, int frames);
    bool Close();
    std::int64_t frames() const { return frames_; }

private:
    WavWriter(int fd, std::string path, int sampleRate);
    bool Header();
    bool Fail(const char* what);

    int fd_;
    std::string path_;
    int sampleRate_;
    std::int64_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace engine
