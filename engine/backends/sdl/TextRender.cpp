/*
 * Measures and draws text that may mix Latin and Devanagari. A string is decoded to code points
 * and cut into runs of one face, and each run is measured or rendered with its own font.
 * RenderText chooses between two paths: SDL_ttf's own wrapped rendering when one face serves the
 * whole text, and RenderMixed, which wraps and composes the lines itself, when it does not.
 * Script, direction and alignment stay set on a TTF_Font between calls, so a font is prepared
 * again before it measures or draws.
 */
#include "engine/backends/sdl/TextRender.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/ui/PathBreaks.h"

namespace henna::sdl {
namespace {

// One character of a text: where it starts and its code point.
struct Char {
    std::size_t at = 0;
    std::size_t size = 1;
    uint32_t code = 0;
};

// Splits UTF-8 by lead byte and never fails: a byte that starts no sequence becomes a character of
// its own. Continuation bytes are masked, not checked. For क the bytes E0 A4 95 give n = 3, and
// the parts 0x0, 0x24 and 0x15 join to 0x0915.
std::vector<Char> Decode(std::string_view s) {
    std::vector<Char> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 1;
        // A sequence cut off by the end of the string is taken as a single byte, so the loop below
        // does not read past the end.
        if (i + n > s.size()) n = 1;
        uint32_t code = n == 1 ? b : b & (0x7f >> n);
        for (std::size_t k = 1; k < n; ++k)
            code = code << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back({i, n, code});
        i += n;
    }
    return out;
}

bool IsDevanagari(uint32_t c) {
    // The Devanagari block, its extension, and the Vedic signs.
    return (c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF) ||
           (c >= 0x1CD0 && c <= 0x1CFF);
}

// A stretch of a line drawn in one face.
struct Run {
    std::string text;
    Face face = Face::Latin;
};

// `line` cut where the face changes. A character the Devanagari face draws as well as the
// Latin one (spaces, digits, most signs) stays with the run it is in, so "wedding-1.png" and
// "10 सिक्के" are one run each.
std::vector<Run> RunsOf(std::string_view line, TTF_Font* devanagari) {
    std::vector<Run> runs;
    const std::vector<Char> chars = Decode(line);
    std::vector<int> face(chars.size(), -1);  // -1: either
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const uint32_t c = chars[i].code;
        // Devanagari characters are assigned without asking the font. Others go to Latin only when
        // the Devanagari font is missing or lacks the glyph; the rest stay undecided.
        if (IsDevanagari(c))
            face[i] = static_cast<int>(Face::Devanagari);
        else if (!devanagari || !TTF_GlyphIsProvided32(devanagari, c))
            face[i] = static_cast<int>(Face::Latin);
    }
    int current = -1;
    for (int f : face)
        if (f >= 0) {
            current = f;  // characters before the first decided one go with it
            break;
        }
    // Nothing was decided, as with digits alone that the Devanagari font can draw: the whole line
    // becomes one Devanagari run.
    if (current < 0) current = static_cast<int>(Face::Devanagari);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // An undecided character keeps the face before it, so a space between two words joins the
        // run of the first.
        if (face[i] >= 0) current = face[i];
        const std::string_view piece = line.substr(chars[i].at, chars[i].size);
        if (runs.empty() || static_cast<int>(runs.back().face) != current)
            runs.push_back({std::string(piece), static_cast<Face>(current)});
        else
            runs.back().text += piece;
    }
    return runs;
}

int RunWidth(FontLibrary& fonts, const Run& run, int pixelSize, bool bold) {
    TTF_Font* font = fonts.Get(pixelSize, bold, run.face);
    if (!font) return 0;
    PrepareFont(font, run.face);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0 ? w : 0;
}

// Cuts the line into runs just as RenderMixed does, so the width used for wrapping matches what is
// drawn. A run that cannot be measured adds 0.
int MixedWidth(FontLibrary& fonts, std::string_view line, int pixelSize, bool bold) {
    int width = 0;
    for (const Run& run : RunsOf(line, fonts.Get(pixelSize, bold, Face::Devanagari)))
        width += RunWidth(fonts, run, pixelSize, bold);
    return width;
}

// The lines of `text` wrapped at spaces within `wrapWidth` (0: only at its breaks).
std::vector<std::string> WrapMixed(FontLibrary& fonts, const std::string& text, int pixelSize,
                                   bool bold, int wrapWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets a text ending in a line break yield its last, empty line: for "a\n" start
    // becomes 2, equal to the size, and one more pass pushes an empty string.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t at = 0;
        while (at <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', at);
            if (space == std::string::npos) space = paragraph.size();
            const std::string word = paragraph.substr(at, space - at);
            const std::string longer = line.empty() ? word : line + " " + word;
            // The first word of a line is taken unmeasured, so a word wider than the wrap width
            // stays whole on a line of its own. At a wrap width of 100, a word that would bring
            // the line to 110 starts the next one.
            if (!line.empty() && wrapWidth > 0 &&
                MixedWidth(fonts, longer, pixelSize, bold) > wrapWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            at = space + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A text with words of both faces: each line put together from the runs drawn in their own
// face, on one baseline.
SDL_Surface* RenderMixed(FontLibrary& fonts, const std::string& text, int pixelSize, bool bold,
                         TextAlign align, int wrapWidth, SDL_Color colour, int* lineCount) {
    TTF_Font* latin = fonts.Get(pixelSize, bold, Face::Latin);
    TTF_Font* devanagari = fonts.Get(pixelSize, bold, Face::Devanagari);
    if (!latin || !devanagari) return nullptr;
    // The larger ascent and line skip of the two fonts serve every line, so the spacing does not
    // depend on which faces a line holds.
    const int ascent = std::max(TTF_FontAscent(latin), TTF_FontAscent(devanagari));
    const int skip = std::max(TTF_FontLineSkip(latin), TTF_FontLineSkip(devanagari));
    const std::vector<std::string> lines = WrapMixed(fonts, text, pixelSize, bold, wrapWidth);
    std::vector<std::vector<std::pair<Face, SDL_Surface*>>> drawn(lines.size());
    std::vector<int> widths(lines.size(), 0);
    // Starts at 1 so that a text with no drawn run still gets a surface of valid width.
    int widest = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const Run& run : RunsOf(lines[i], devanagari)) {
            TTF_Font* font = run.face == Face::Devanagari ? devanagari : latin;
            PrepareFont(font, run.face);
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), colour);
            if (!s) continue;
            widths[i] += s->w;
            drawn[i].emplace_back(run.face, s);
        }
        widest = std::max(widest, widths[i]);
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
        0, widest, std::max(1, skip * static_cast<int>(lines.size())), 32,
        SDL_PIXELFORMAT_ARGB8888);
    // The transparent pixels carry the text's colour, so filtering that mixes neighbouring pixels
    // does not darken the edges of the letters.
    if (out) SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, colour.r, colour.g, colour.b, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With a widest line of 100 pixels, a line of 60 starts at 0, 40 or 20 for left, right or
        // centre.
        int x = align == TextAlign::Left    ? 0
                : align == TextAlign::Right ? widest - widths[i]
                                            : (widest - widths[i]) / 2;
        // Runs even when the output surface could not be made, because it also frees the surface
        // of each run.
        for (auto& [face, s] : drawn[i]) {
            if (out) {
                TTF_Font* font = face == Face::Devanagari ? devanagari : latin;
                // Lowers the face with the smaller ascent onto the shared baseline: with ascents
                // of 20 and 26, its runs start 6 pixels further down.
                SDL_Rect to{x, static_cast<int>(i) * skip + ascent - TTF_FontAscent(font), s->w,
                            s->h};
                // Runs do not overlap: a plain copy keeps each glyph's own coverage.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, out, &to);
            }
            x += s->w;
            SDL_FreeSurface(s);
        }
    }
    if (lineCount) *lineCount = static_cast<int>(lines.size());
    return out;
}

}  // namespace

int WrapWidthFor(std::string_view text, int boxWidth) {
    const bool oneWord = text.find_first_of(" \n/") == std::string_view::npos;
    return oneWord ? 0 : boxWidth;
}

// A picture of 400 x 50 in a box of 200 x 100 gives min(1, 0.5, 2) = 0.5. Sizes below 1 count as
// 1, which avoids dividing by zero.
float FitScale(float w, float h, float boxW, float boxH) {
    return std::min({1.0f, boxW / std::max(w, 1.0f), boxH / std::max(h, 1.0f)});
}

// In a box of 200 x 30, a wrapped 190 x 60 scales to 0.5 and an unwrapped 300 x 30 to about 0.67;
// that is above 0.525, so the single line wins.
bool BetterUnwrapped(SDL_Point wrapped, SDL_Point unwrapped, float boxW, float boxH) {
    const float asWrapped =
        FitScale(static_cast<float>(wrapped.x), static_cast<float>(wrapped.y), boxW, boxH);
    const float asOneLine =
        FitScale(static_cast<float>(unwrapped.x), static_cast<float>(unwrapped.y), boxW, boxH);
    // A clear gain only, so a text at the edge does not flip between the two.
    return asOneLine > asWrapped * 1.05f;
}

Face FaceOf(std::string_view text) {
    for (const Char& c : Decode(text))
        if (IsDevanagari(c.code)) return Face::Devanagari;
    return Face::Latin;
}

// Must run before measuring as well as drawing, since the script affects shaping and so the width.
void PrepareFont(TTF_Font* font, Face face) {
    if (!font) return;
    TTF_SetFontScriptName(font, face == Face::Devanagari ? "Deva" : "Latn");
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
}

int TextWidth(FontLibrary& fonts, std::string_view text, int pixelSize, bool bold) {
    if (FaceOf(text) == Face::Devanagari) return MixedWidth(fonts, text, pixelSize, bold);
    TTF_Font* font = fonts.Get(pixelSize, bold, Face::Latin);
    if (!font) return 0;
    PrepareFont(font, Face::Latin);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) == 0 ? w : 0;
}

SDL_Surface* RenderText(FontLibrary& fonts, const std::string& text, int pixelSize, bool bold,
                        TextAlign align, int wrapWidth, SDL_Color colour, int* lines) {
    if (text.empty()) return nullptr;
    const Face face = FaceOf(text);
    TTF_Font* font = fonts.Get(pixelSize, bold, face);
    if (!font) return nullptr;
    // Paths are broken before the face is examined, so both rendering paths below receive the same
    // line breaks.
    const std::string broken = BreakPathsAtSeparators(text, wrapWidth, [&](std::string_view part) {
        return TextWidth(fonts, part, pixelSize, bold);
    });
    if (face == Face::Devanagari) {
        const std::vector<Run> runs = RunsOf(broken, font);
        const bool oneFace = std::all_of(runs.begin(), runs.end(),
                                         [](const Run& r) { return r.face == Face::Devanagari; });
        if (!oneFace)
            return RenderMixed(fonts, broken, pixelSize, bold, align, wrapWidth, colour, lines);
    }
    PrepareFont(font, face);
    // Set on each call, because the font keeps the alignment of the text it drew before.
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap width of 0 makes SDL_ttf break only at line breaks; a negative one is raised to 0,
    // since the cast would turn it into a huge width.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, broken.c_str(), colour,
                                                    static_cast<Uint32>(std::max(0, wrapWidth)));
    // The count is derived from the height: 90 pixels at a line skip of 30 are 3 lines. It is left
    // untouched when rendering fails.
    if (s && lines) *lines = s->h / std::max(1, TTF_FontLineSkip(font));
    return s;
}

}  // namespace henna::sdl
