/*
 * Measures and wraps text by counting glyphs. Measuring splits the text at line breaks and takes
 * the widest line; wrapping splits it the same way, then cuts each line piece by piece, measuring
 * ever longer prefixes. MarkupLength alone decides what a mark is, so both paths skip the same
 * bytes. Until the result is joined, lines are views into the caller's text.
 */
#include "platform/widgets/TextProcessor.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Widgets {

namespace {

bool IsContinuationByte(char c) {
    // In UTF-8 the bytes after the first of a code point have the form 10xxxxxx, so counting the
    // other bytes counts code points.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The width of one line (no "\n" in it).
float LineWidth(std::string_view line, const TextMetrics& m) {
    int glyphs = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (m.encoding) {
            if (std::size_t mark = TextProcessor::MarkupLength(line.substr(i))) {
                i += mark;
                continue;
            }
        }
        if (!IsContinuationByte(line[i])) ++glyphs;
        ++i;
    }
    // A line that is empty or holds only marks must stop here: with no glyphs, the formula below
    // would subtract one spacing.
    if (glyphs == 0) return 0;
    return static_cast<float>(glyphs) * (static_cast<float>(m.fontSize) * 0.5f) +
           static_cast<float>(glyphs - 1) * static_cast<float>(m.spacingX);
}

float LinesHeight(int lines, const TextMetrics& m) {
    if (lines <= 0) return 0;
    return static_cast<float>(lines * m.fontSize + (lines - 1) * m.spacingY);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Runs one step past the end so that the last line is added too. "a\n" gives "a" and an empty
    // line, which counts towards the height.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

// Where the longest start of `line` that fits in `width` ends, at a code point boundary and
// never inside a mark.
std::size_t FittingPrefix(std::string_view line, const TextMetrics& m, float width) {
    std::size_t fit = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t step = m.encoding ? TextProcessor::MarkupLength(line.substr(i)) : 0;
        if (step == 0) {
            step = 1;
            while (i + step < line.size() && IsContinuationByte(line[i + step])) ++step;
        }
        // Marks add no width, so those right after the last fitting character stay with it.
        if (LineWidth(line.substr(0, i + step), m) > width) break;
        i += step;
        fit = i;
    }
    return fit;
}

}  // namespace

std::size_t TextProcessor::MarkupLength(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "[-]") return 3;
    if (text.size() < 8 || text[0] != '[' || text[7] != ']') return 0;
    // The cast keeps bytes above 127 from reaching isxdigit as negative values, for which it is
    // undefined.
    for (std::size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return 0;
    return 8;
}

Engine::Vector2 TextProcessor::CalculatePrintedSize(std::string_view text, const TextMetrics& metrics) {
    if (text.empty()) return {0, 0};
    const std::vector<std::string_view> lines = SplitLines(text);
    float width = 0;
    for (std::string_view line : lines) width = std::max(width, LineWidth(line, metrics));
    return {width, LinesHeight(static_cast<int>(lines.size()), metrics)};
}

bool TextProcessor::WrapText(std::string_view text, const TextMetrics& metrics, int width, int height, int maxLines,
                             std::string& finalText) {
    // Cleared before the text is read, so `text` must not be a view of `finalText`.
    finalText.clear();
    if (text.empty()) return true;
    if (width <= 0 || height <= 0) return false;
    const float w = static_cast<float>(width);
    std::vector<std::string_view> wrapped;
    bool lost = false;  // a character wider than the width
    for (std::string_view line : SplitLines(text)) {
        if (line.empty()) {
            wrapped.push_back(line);
            continue;
        }
        while (!line.empty()) {
            if (LineWidth(line, metrics) <= w) {
                wrapped.push_back(line);
                break;
            }
            std::size_t cut = FittingPrefix(line, metrics, w);
            // Where the rest starts: at the cut inside a word, one past it when a space is
            // dropped. The search below includes the byte after the fit: at font size 16, no
            // spacing and width 40, "hello world" fits 5 characters, the space at index 5 is
            // found, and the rest starts at 6. A space at index 0 is not used, as it would leave
            // an empty piece.
            std::size_t next = cut;
            // Prefer the last space within the part that fits.
            if (const std::size_t space = line.substr(0, cut + 1).rfind(' ');
                space != std::string_view::npos && space > 0) {
                cut = space;
                next = space + 1;
            }
            if (cut == 0) {  // not even one character fits
                // No progress is possible, so the rest of this line is given up; the lines after
                // the next "\n" are still wrapped.
                lost = true;
                break;
            }
            wrapped.push_back(line.substr(0, cut));
            line = line.substr(next);
        }
    }
    int fitting = 0;
    // Counts whole lines only. With font size 16, line spacing 4 and height 40, two lines take 36
    // and a third would need 56, so two fit.
    while (fitting < static_cast<int>(wrapped.size()) && (maxLines <= 0 || fitting < maxLines) &&
           LinesHeight(fitting + 1, metrics) <= static_cast<float>(height))
        ++fitting;
    for (int i = 0; i < fitting; ++i) {
        if (i > 0) finalText += '\n';
        finalText.append(wrapped[static_cast<std::size_t>(i)]);
    }
    return !lost && fitting == static_cast<int>(wrapped.size());
}

}  // namespace Widgets
