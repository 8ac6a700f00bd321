// Reading .ogg and .mp3 files into samples, and converting them to the devices' format.
#include "engine/backend/sdl/SoundDecoder.h"

#include <SDL.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

namespace engine::sdl {
namespace {

// Interleaved 16-bit samples as a decoder gives them, and their rate and channel count.
struct Decoded {
    std::vector<int16_t> samples;
    // Rate and channels stay 0 until a decoder has reported the stream's format, and decodeSound()
    // turns such a result down.
    long rate = 0;
    int channels = 0;
};

constexpr std::size_t kReadBytes = 16384;

// A file that cannot be opened or has fewer than four bytes counts as not Ogg, so it goes on to
// readMp3().
bool isOgg(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char magic[4] = {};
    const bool ogg = std::fread(magic, 1, sizeof magic, file) == sizeof magic &&
                     std::memcmp(magic, "OggS", sizeof magic) == 0;
    std::fclose(file);
    return ogg;
}

// `count` is in bytes: a full 16384-byte read adds 8192 samples, and an odd last byte is dropped.
// Copied with memcpy because a byte buffer need not be aligned for int16_t.
void append(std::vector<int16_t>& to, const char* bytes, std::size_t count) {
    const std::size_t at = to.size();
    to.resize(at + count / sizeof(int16_t));
    std::memcpy(to.data() + at, bytes, count / sizeof(int16_t) * sizeof(int16_t));
}

Decoded readOgg(const std::string& path) {
    Decoded out;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return out;
    if (const vorbis_info* info = ov_info(&file, -1)) {
        out.rate = info->rate;
        out.channels = info->channels;
    }
    char buffer[kReadBytes];
    int section = 0;
    // append() copies the bytes as they are, so the decoder has to write them in the machine's own
    // byte order.
    constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    for (;;) {
        const long got = ov_read(&file, buffer, sizeof buffer, kBigEndian, 2, 1, &section);
        if (got == OV_HOLE) continue;  // a gap in the stream: decoding goes on after it
        // Zero is the end of the stream and keeps what was read; a negative result is an error and
        // drops it all, so a broken file gives no sound rather than part of one.
        if (got <= 0) {
            if (got < 0) out.samples.clear();
            break;
        }
        append(out.samples, buffer, static_cast<std::size_t>(got));
    }
    ov_clear(&file);
    return out;
}

Decoded readMp3(const std::string& path) {
    Decoded out;
    // Initialised once, on the first call; if that fails, every later call returns empty too.
    static const bool ready = mpg123_init() == MPG123_OK;
    mpg123_handle* mp3 = ready ? mpg123_new(nullptr, nullptr) : nullptr;
    if (!mp3) return out;
    mpg123_param(mp3, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // 16-bit at whatever rate and channel count the file has; converted below.
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    // Clears the formats the handle accepts, so that the loop leaves signed 16-bit as the only
    // encoding, the one append() can take.
    mpg123_format_none(mp3);
    for (std::size_t i = 0; i < count; ++i)
        mpg123_format(mp3, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    int encoding = 0;
    if (mpg123_open(mp3, path.c_str()) == MPG123_OK &&
        mpg123_getformat(mp3, &out.rate, &out.channels, &encoding) == MPG123_OK) {
        unsigned char buffer[kReadBytes];
        for (;;) {
            std::size_t got = 0;
            const int status = mpg123_read(mp3, buffer, sizeof buffer, &got);
            // Stored before the status is looked at, since a read that ends the file can still
            // hand over bytes.
            append(out.samples, reinterpret_cast<const char*>(buffer), got);
            if (status == MPG123_NEW_FORMAT) {
                // Only the first format is kept; a file that changes it midway is cut there.
                break;
            }
            if (status == MPG123_DONE) break;
            if (status != MPG123_OK) {
                out.samples.clear();
                break;
            }
        }
        mpg123_close(mp3);
    }
    mpg123_delete(mp3);
    return out;
}

// To mono at kSoundRate; empty when SDL cannot convert.
std::vector<int16_t> toDeviceFormat(const Decoded& in) {
    if (in.rate == kSoundRate && in.channels == 1) return in.samples;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(in.channels), static_cast<int>(in.rate),
                           AUDIO_S16SYS, 1, kSoundRate);
    std::vector<int16_t> out;
    if (!stream) return out;
    const auto bytes = static_cast<int>(in.samples.size() * sizeof(int16_t));
    // Flushing makes the stream give up the tail it holds back for resampling; without it the end
    // of the sound would be missing from the count below.
    if (SDL_AudioStreamPut(stream, in.samples.data(), bytes) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        // One second of 22050 Hz stereo goes in as 44100 samples (88200 bytes) and comes out as
        // about 44100 mono ones.
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(int16_t));
        const int got =
            SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(int16_t)));
        out.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(int16_t) : 0);
    }
    SDL_FreeAudioStream(stream);
    return out;
}

}  // namespace

std::shared_ptr<const Sound> decodeSound(const std::string& path) {
    if (path.empty()) return nullptr;
    const Decoded decoded = isOgg(path) ? readOgg(path) : readMp3(path);
    // Both readers report failure through an empty or unset result, caught here before the rate
    // and channels reach the converter.
    if (decoded.samples.empty() || decoded.rate <= 0 || decoded.channels <= 0) return nullptr;
    auto sound = std::make_shared<Sound>();
    sound->samples = toDeviceFormat(decoded);
    // A failed conversion also comes back empty, so a Sound that is returned has at least one
    // sample.
    if (sound->samples.empty()) return nullptr;
    return sound;
}

}  // namespace engine::sdl
