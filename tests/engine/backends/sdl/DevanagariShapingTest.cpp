// Hindi is shaped: a conjunct such as क्ष comes out as the one glyph HarfBuzz makes of it,
// at HarfBuzz's width, not as two letters joined by a visible virama; a Hindi text holding
// a file name draws both scripts.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <hb.h>

#include <filesystem>
#include <string>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/SdlLibraries.h"
#include "engine/backends/sdl/TextRender.h"

namespace fs = std::filesystem;

namespace henna::sdl {
namespace {

const fs::path kFonts = fs::path(HENNA_SOURCE_DIR) / "assets" / "fonts";
constexpr int kPixels = 48;

struct Shaped {
    unsigned glyphs = 0;
    unsigned clusters = 0;
    double width = 0;  ///< pixels
};

// `text` shaped by HarfBuzz's own API, with the font file at kPixels, as `script`.
Shaped ShapeWithHarfBuzz(const fs::path& file, const std::string& text, hb_script_t script) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_font_set_scale(font, kPixels * 64, kPixels * 64);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.c_str(), -1, 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script);
    hb_buffer_set_language(buffer, hb_language_from_string("hi", -1));
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    Shaped out;
    out.glyphs = count;
    for (unsigned i = 0; i < count; ++i) {
        out.width += pos[i].x_advance / 64.0;
        if (i == 0 || info[i].cluster != info[i - 1].cluster) ++out.clusters;
    }
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return out;
}

class DevanagariShaping : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(libraries.ok()) << libraries.error();
        file = fonts.FileOf(Face::Devanagari, false);
        ASSERT_FALSE(file.empty()) << "no Devanagari font: install fonts-noto-core";
    }
    SdlLibraries libraries;
    FontLibrary fonts{kFonts};
    fs::path file;
};

TEST_F(DevanagariShaping, AConjunctIsOneClusterOfTheWidthHarfBuzzGives) {
    for (const char* conjunct : {"क्ष", "द्ध", "त्र", "ज्ञ", "श्र"}) {
        SCOPED_TRACE(conjunct);
        const Shaped shaped = ShapeWithHarfBuzz(file, conjunct, HB_SCRIPT_DEVANAGARI);
        const Shaped letters = ShapeWithHarfBuzz(file, conjunct, HB_SCRIPT_LATIN);
        // What shaping is for: one cluster, narrower than its letters and virama side by side.
        EXPECT_EQ(shaped.clusters, 1u);
        EXPECT_EQ(letters.glyphs, 3u) << "unshaped, the letters and the virama stay apart";
        EXPECT_LT(shaped.width, letters.width - 4);

        // The game draws it at HarfBuzz's width (give or take FreeType's rounding of each
        // advance to whole pixels), and its picture is as wide.
        EXPECT_NEAR(TextWidth(fonts, conjunct, kPixels, false), shaped.width, 2.0);
        SDL_Surface* s = RenderText(fonts, conjunct, kPixels, false, TextAlign::Center, 0,
                                    SDL_Color{0, 0, 0, 255});
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->w, shaped.width, 2.0);
        SDL_FreeSurface(s);
    }
}

// A sentence is shaped as a whole too: the game's width matches HarfBuzz's for a real text
// of the game, vowel signs and all.
TEST_F(DevanagariShaping, AHindiSentenceHasHarfBuzzsWidth) {
    const std::string line = "चिमटी से भौंहों के बाल निकालो";
    EXPECT_NEAR(TextWidth(fonts, line, kPixels, false),
                ShapeWithHarfBuzz(file, line, HB_SCRIPT_DEVANAGARI).width, 8.0);
}

// A Hindi toast naming a file: the Devanagari face has no Latin letters, so the name is drawn
// in the Latin face on the same line, and the whole is wider than the Hindi alone.
TEST_F(DevanagariShaping, LatinWordsInAHindiTextAreDrawnInTheLatinFace) {
    TTF_Font* devanagari = fonts.Get(kPixels, false, Face::Devanagari);
    ASSERT_NE(devanagari, nullptr);
    EXPECT_FALSE(TTF_GlyphIsProvided32(devanagari, 'P')) << "the test's premise";
    const std::string hindi = "में सहेजी गई";
    const std::string toast = "Pictures/wedding.png " + hindi;
    const int hindiWidth = TextWidth(fonts, hindi, kPixels, false);
    const int nameWidth = TextWidth(fonts, "Pictures/wedding.png", kPixels, false);
    const int toastWidth = TextWidth(fonts, toast, kPixels, false);
    EXPECT_GT(nameWidth, 0);
    EXPECT_NEAR(toastWidth, hindiWidth + nameWidth + TextWidth(fonts, " ", kPixels, false), 4);

    // Wrapped narrower than the whole, it takes two lines, each drawn.
    int lines = 0;
    SDL_Surface* s = RenderText(fonts, toast, kPixels, false, TextAlign::Center, nameWidth + 10,
                                SDL_Color{0, 0, 0, 255}, &lines);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(lines, 2);
    int inked = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                         y * s->pitch + x * 4),
                        s->format, &r, &g, &b, &a);
            if (a > 128) ++inked;
        }
    SDL_UnlockSurface(s);
    EXPECT_GT(inked, 400) << "the picture has hardly any letters";
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace henna::sdl
