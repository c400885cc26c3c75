// Writes the tutorial's theme tune as a 16-bit PCM mono wave file, or checks
// that a wave file written by it is a playable, audible, unclipped tune.
//
//   lvx_music_generator <out.wav>
//   lvx_music_generator --check <file.wav>
#include "theme.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc == 2) {
        const std::vector<std::int16_t> samples = music::RenderTheme();
        if (!music::WriteWave(argv[1], samples, music::kSampleRate)) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--check") {
        const music::WaveCheck check = music::CheckWave(argv[2]);
        std::printf("%s: %s, %.2f s, peak %.3f, rms %.3f\n", argv[2], check.problem.c_str(),
                    check.durationSeconds, check.peak, check.rms);
        return check.problem == "ok" ? 0 : 1;
    }
    std::fprintf(stderr, "usage: %s <out.wav> | --check <file.wav>\n", argv[0]);
    return 2;
}
