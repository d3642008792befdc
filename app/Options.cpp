/*
 * Turns the program's arguments into an Options value, reading them once from left to right.
 * Options that take a value consume the next argument through one shared lambda, and numbers go
 * through a strict integer parser. The first mistake fills the error text and ends the parse, so
 * the options are complete only when that text is empty.
 */
#include "app/Options.h"

#include <charconv>

namespace {
// The whole text must be a number from min to max, both included: "12a", "+5" and an empty text
// fail, and out then keeps its old value.
bool ParseInt(const std::string& s, int& out, int min, int max) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < min || v > max) return false;
    out = v;
    return true;
}
}  // namespace

std::string UsageText() {
    return "Usage: fishing-boat [options]\n"
           "  --help            show this text and exit\n"
           "  --version         show the version and exit\n"
           "  --headless        run without a window or sound device\n"
           "  --frames N        stop after N frames\n"
           "  --data-dir DIR    keep the saved progress in DIR\n"
           "  --screenshot PATH write the last frame to PATH as PNG\n"
           "  --size WxH        window or screenshot size in pixels (default 540x960)\n"
           "  --kit-settings FILE  read the kit settings from FILE (default: kit.json in the data folder)\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so that the loop does not read it again as an option. Fails at
        // the end of the arguments and on an empty value.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return !out.empty();
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--version") {
            r.options.version = true;
        } else if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--frames") {
            // The lower limit of 0 means the default of -1 cannot be typed; it stays only when the
            // option is left out.
            if (!value(v) || !ParseInt(v, r.options.frames, 0, 100000000)) {
                r.error = "--frames needs a whole number of frames";
                return r;
            }
        } else if (a == "--data-dir") {
            if (!value(r.options.dataDir)) {
                r.error = "--data-dir needs a directory";
                return r;
            }
        } else if (a == "--screenshot") {
            if (!value(r.options.screenshot)) {
                r.error = "--screenshot needs a file path";
                return r;
            }
        } else if (a == "--kit-settings") {
            if (!value(r.options.kitSettings)) {
                r.error = "--kit-settings needs a file path";
                return r;
            }
        } else if (a == "--size") {
            size_t x = std::string::npos;
            // "540x960" splits at index 3 into 540 and 960; "540x960x2" fails because ParseInt
            // refuses the leftover "x2".
            if (!value(v) || (x = v.find('x')) == std::string::npos ||
                !ParseInt(v.substr(0, x), r.options.width, 16, 8192) ||
                !ParseInt(v.substr(x + 1), r.options.height, 16, 8192)) {
                r.error = "--size needs WIDTHxHEIGHT, for example 540x960";
                return r;
            }
        } else {
            r.error = "unknown option: " + a;
            return r;
        }
    }
    return r;
}
