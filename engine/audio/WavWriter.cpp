/*
 * Writes a float WAVE file with positioned writes: Open puts down a header for zero frames, Write
 * places samples behind it, and Close rewrites the header with the final counts. frames_ sets the
 * write offset, the size check and the header fields, so it grows only after a whole block is
 * written. The first failure sets failed_ for good; Write then does nothing and Close returns
 * false.
 */
#include "engine/audio/WavWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr std::int64_t kHeaderBytes = 58;  // RIFF, fmt (18), fact, data headers
// Leaves room so that the RIFF size, which counts the data plus 50 header bytes, still fits its 32
// bits.
constexpr std::int64_t kMaxDataBytes = 0xFFFFFFFFLL - kHeaderBytes;

// Low byte first whatever the host's order: 48000, or 0xBB80, becomes 80 BB 00 00.
void Put32(char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(char* at, std::uint16_t v) {
    at[0] = static_cast<char>(v & 0xFF);
    at[1] = static_cast<char>(v >> 8);
}

// pwrite may take fewer bytes than asked, so the loop goes on from what is done and retries after
// a signal. It leaves the file position alone, so rewriting the header can't disturb the samples.
bool WriteAt(int fd, const char* data, std::size_t bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t n =
            ::pwrite(fd, data + done, bytes - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::unique_ptr<WavWriter> WavWriter::Open(const std::string& path, int sampleRate) {
    std::string problem;
    const int fd = files::OpenForRewrite(path, problem);
    if (fd < 0) {
        Log::Errorf("Could not write the sound capture {}: {}", path, problem);
        return nullptr;
    }
    std::unique_ptr<WavWriter> out(new WavWriter(fd, path, sampleRate));
    // The writer already owns the descriptor, so its destructor closes it on this path.
    if (!out->Header()) return nullptr;
    return out;
}

WavWriter::WavWriter(int fd, std::string path, int sampleRate)
    : fd_(fd), path_(std::move(path)), sampleRate_(sampleRate) {}

WavWriter::~WavWriter() {
    Close();
}

bool WavWriter::Fail(const char* what) {
    if (!failed_) Log::Errorf("The sound capture {} stopped: {}", path_, what);
    failed_ = true;
    return false;
}

// Format 3 (IEEE float), two channels; the sizes follow the frames written.
bool WavWriter::Header() {
    // Eight bytes per frame: 48000 frames give 384000 data bytes and a RIFF size of 384050.
    const auto dataBytes = static_cast<std::uint32_t>(frames_ * 8);
    char h[kHeaderBytes] = {};
    std::memcpy(h, "RIFF", 4);
    Put32(h + 4, static_cast<std::uint32_t>(kHeaderBytes - 8) + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 18);
    Put16(h + 20, 3);
    Put16(h + 22, 2);
    Put32(h + 24, static_cast<std::uint32_t>(sampleRate_));
    Put32(h + 28, static_cast<std::uint32_t>(sampleRate_ * 8));
    Put16(h + 32, 8);
    Put16(h + 34, 32);
    Put16(h + 36, 0);
    std::memcpy(h + 38, "fact", 4);
    Put32(h + 42, 4);
    Put32(h + 46, static_cast<std::uint32_t>(frames_));
    std::memcpy(h + 50, "data", 4);
    Put32(h + 54, dataBytes);
    return WriteAt(fd_, h, sizeof h, 0) || Fail(std::strerror(errno));
}

bool WavWriter::Write(const float* stereo, int frames) {
    if (fd_ < 0 || failed_ || frames <= 0) return !failed_;
    const std::int64_t bytes = static_cast<std::int64_t>(frames) * 8;
    // Checked before writing, so a block that doesn't fit is refused whole.
    if (frames_ * 8 + bytes > kMaxDataBytes) return Fail("the file is full");
    static_assert(sizeof(float) == 4);
    if (!WriteAt(fd_, reinterpret_cast<const char*>(stereo), static_cast<std::size_t>(bytes),
                 static_cast<off_t>(kHeaderBytes + frames_ * 8)))
        return Fail(std::strerror(errno));
    frames_ += frames;
    return true;
}

bool WavWriter::Close() {
    if (fd_ < 0) return !failed_;
    // The header result is kept aside so the descriptor is closed even when that write fails.
    // Setting fd_ to -1 then makes the destructor's own Close harmless.
    const bool header = Header();
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return header && closed && !failed_;
}

}  // namespace engine
