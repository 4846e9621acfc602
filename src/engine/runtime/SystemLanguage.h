#pragma once

#include "base/types/Describe.h"
#include "engine/Engine.h"

namespace Engine {

/// The numbers are stored with the player's choice, and the names head the columns of the text sheet.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(SystemLanguage,
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Unknown)
// clang-format on

}  // namespace Engine
