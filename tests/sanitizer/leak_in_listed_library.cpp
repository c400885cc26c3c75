// Leaks one pattern inside libfontconfig, a library on the leak suppression
// list. Built with the list, as the programs of the sanitizer build are,
// LeakSanitizer stays quiet at exit and the run ends with 0; built without it,
// the same leak is reported and the run fails.
#include <fontconfig/fontconfig.h>

int main() {
    FcPattern* pattern = FcPatternCreate();
    return pattern != nullptr ? 0 : 1;
}
