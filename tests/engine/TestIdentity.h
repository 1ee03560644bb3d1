#pragma once

#include "engine/core/AppIdentity.h"
#include "engine/core/Diagnostics.h"

// The application the engine's tests run as, a game of their own: every
// name the engine shows, keeps or says is seen to come from what the
// application hands it.
inline engine::AppIdentity TestIdentity()
{
    return { .name = "Tableau",
        .shortName = "tableau",
        .identifier = "org.example.tableau",
        .version = "2.5.0",
        .fontFamily = "Tableau Sans",
        .fontFile = "fonts/TableauSans.woff2",
        .systemFont = { .family = "Noto Sans CJK JP", .language = "ja" },
        .designWidth = 1080,
        .designHeight = 1920 };
}

// For as long as it lives, the engine's lines on standard error are the test
// application's ("tableau: ...").
class AsTestProgram {
public:
    AsTestProgram() { engine::Diagnostics::SetProgram(TestIdentity().shortName); }
    ~AsTestProgram() { engine::Diagnostics::SetProgram(""); }
    AsTestProgram(const AsTestProgram&) = delete;
    AsTestProgram& operator=(const AsTestProgram&) = delete;
};
