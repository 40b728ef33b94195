#pragma once
// The text work of the typewriter animation (TextAppearAnimator.h): tidying the spaces around
// colour tags, splitting into words, and removing tags. Positions and lengths count UTF-16
// code units, as the widget kit's texts do.

#include <string>
#include <string_view>
#include <vector>

namespace Framework::UI::Internal {

// Removes the spaces right before each closing colour tag "[-]" and right after each opening
// tag of six characters between its brackets.
std::u16string TidyTagSpaces(std::u16string text);
// The words of the text, each with its trailing separators; one word for a one-character text.
std::vector<std::u16string> SplitWords(std::u16string_view text);
// The text without its bracketed tags ("[" up to the next "]"); an unclosed "[" stays.
std::u16string WithoutTags(std::u16string text);

}  // namespace Framework::UI::Internal
