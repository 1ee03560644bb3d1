/*
 * Points the shared text tables into one set of languages and keeps that set alive, since the
 * pointers do not own it.
 */
#include "Language.h"

#include "GameLanguages.h"

#include <utility>

namespace {

const Language::Table* TableOf(const GameLanguages& languages, std::string_view code)
{
    // A language the set lacks gives nullptr, not an error.
    const SpokenLanguage* language = languages.Find(code);
    return language ? &language->sentences : nullptr;
}

} // namespace

void Language::Speak(std::shared_ptr<const GameLanguages> read, const SpokenLanguage& chosen)
{
    languages = std::move(read);
    spoken = &chosen;
    sentence = &chosen.sentences;
    sentenceJa = TableOf(*languages, "ja");
    sentenceEn = TableOf(*languages, "en");
}

void Language::ResetStatics()
{
    sentence = nullptr;
    sentenceJa = nullptr;
    sentenceEn = nullptr;
    spoken = nullptr;
    languages.reset();
}
