#pragma once

// Values of the build that the licence-terms window shows and opens. They name no real
// person or site: the reserved .invalid domain stands in until real ones are chosen.
inline constexpr char AuthorName[] = "Autor programu";
inline constexpr char AuthorMail[] = "author@norvane.invalid";
inline constexpr char HomePage[] = "https://norvane.invalid/";
inline constexpr char RightsNotice[] = "Copyright (C) 2026 Autor programu Norvane";
