// Small translation catalogues for tests: a .po text compiled by msgfmt, read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/i18n/MoCatalog.h"
#include "tests/support/HennaRun.h"

namespace henna::testing {

/// The header of a small catalogue in `language` with English's plural rule.
inline std::string PoHeader(const std::string& language) {
    return "msgid \"\"\nmsgstr \"\"\n\"Language: " + language +
           "\\n\"\n\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n"
           "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
}

/// The bytes msgfmt makes of `po`.
inline std::string CompilePo(const std::string& po) {
    ScratchFolder dir("po");
    WriteText(dir.path() / "t.po", po);
    const std::string cmd = std::string("'") + HENNA_MSGFMT + "' -o '" +
                            (dir.path() / "t.mo").string() + "' '" +
                            (dir.path() / "t.po").string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return ReadText(dir.path() / "t.mo");
}

/// The catalogue msgfmt makes of `po`; a test failure and nothing when it is not one.
inline std::optional<MoCatalog> CataloguePo(const std::string& po) {
    std::string error;
    auto catalogue = MoCatalog::Parse(CompilePo(po), &error);
    EXPECT_TRUE(catalogue) << error;
    return catalogue;
}

}  // namespace henna::testing
