// ContentError: what is wrong with a content file, naming the file, the field and the problem. The
// start-up stops with this one message and a non-zero exit; nothing half-loaded is used. The message
// is always one short printable line, however long or binary the bad text it quotes.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Harvest {

class ContentError : public std::runtime_error {
public:
    /// How many bytes of each part (file, field, problem) the message keeps.
    static constexpr std::size_t MaxPartLength = 200;

    /// The message reads "<file>: <field>: <problem>" (no field part when `field` is empty), each part
    /// made printable and cut to MaxPartLength; the members hold the same printable parts.
    ContentError(const std::string& file, const std::string& field, const std::string& problem);

    std::string file;
    std::string field;
    std::string problem;

private:
    struct Parts {
        std::string file, field, problem;
    };
    explicit ContentError(Parts parts);
};

/// `text` fit for one console line: control characters (line breaks, escape sequences, C1 controls)
/// and bytes that are not UTF-8 become visible escapes like "\x1b", and the result is cut at a
/// character boundary to at most `maxBytes`, marked with "..." where text was left out. With
/// `keepEnd`, the end of the text is kept instead of its start (a path keeps its file name).
std::string PrintableExcerpt(std::string_view text, std::size_t maxBytes, bool keepEnd = false);

} // namespace Harvest
