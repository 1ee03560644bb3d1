/*
 * Reads a scenario case from its comment lines and compares a finished run with it. Parse goes
 * through the file once, hands "#!" lines to ReadDirective and collects the expected output lines
 * in order, each with its line number for later messages. Differences then checks the exit status,
 * the printed lines and standard error, gathering what differs instead of stopping at the first.
 */
#include "ScenarioCase.h"

#include "JsonContainment.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

namespace {

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// What follows a directive's marker, without the one blank after it.
std::string Rest(const std::string& text, size_t marker)
{
    const std::string rest = text.substr(marker);
    return rest.starts_with(' ') ? rest.substr(1) : rest;
}

// Cuts blanks and a carriage return at the end only. Leading blanks stay, and an expected text
// cannot end in a blank.
std::string Trimmed(const std::string& text)
{
    const size_t end = text.find_last_not_of(" \t\r");
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}

std::string LineOf(int line) { return "line " + std::to_string(line) + ": "; }

std::string Lines(size_t count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

} // namespace

ScenarioCase ScenarioCase::Parse(std::istream& file)
{
    ScenarioCase result;
    // These tell a directive that was given from a default: "status 0" leaves the same value as no
    // status line at all.
    bool haveOptions = false;
    bool haveStatus = false;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        text = Trimmed(text);
        if (text.starts_with("#!")) {
            result.ReadDirective(Rest(text, 2), line, haveOptions, haveStatus);
        } else if (text.starts_with("#=")) {
            result.printed.push_back({ Printed::Match::Exact, Rest(text, 2), line });
        } else if (text.starts_with("#~")) {
            const std::string json = Rest(text, 2);
            // Checking here gives the error its line number and lets OutputDifferences parse the
            // text again without failing.
            if (!nlohmann::json::accept(json))
                throw BadCase(LineOf(line) + "'" + json + "' is no JSON");
            result.printed.push_back({ Printed::Match::Contains, json, line });
        }
    }
    return result;
}

void ScenarioCase::ReadDirective(const std::string& text, int line, bool& haveOptions, bool& haveStatus)
{
    const std::vector<std::string> words = Words(text);
    const std::string name = words.empty() ? "" : words[0];
    if (name == "options") {
        if (haveOptions)
            throw BadCase(LineOf(line) + "the options are stated twice");
        options.assign(words.begin() + 1, words.end());
        for (const std::string& option : options)
            if (option == "--script" || option.starts_with("--script="))
                throw BadCase(LineOf(line) + "the case is the script: it takes no --script");
        haveOptions = true;
    } else if (name == "status") {
        // Null unless there is exactly one word after the name. The test below looks at it before
        // from_chars runs, and from_chars must stop at the word's end, so "3x" is refused.
        const char* first = words.size() == 2 ? words[1].data() : nullptr;
        const char* last = first ? first + words[1].size() : nullptr;
        if (haveStatus || !first || std::from_chars(first, last, status).ptr != last || status < 0)
            throw BadCase(LineOf(line) + "usage: #! status N, once");
        haveStatus = true;
    } else if (name == "stderr") {
        // Taken from the raw text, not from the words, so that blanks inside the message are kept.
        errors.push_back(Rest(text, name.size()));
    } else {
        throw BadCase(LineOf(line) + "unknown directive '" + name + "' (options, status, stderr)");
    }
}

std::vector<std::string> ScenarioCase::Differences(const Run& run) const
{
    std::vector<std::string> differences;
    if (run.status != status)
        differences.push_back(
            "the exit status is " + std::to_string(run.status) + ", the case expects " + std::to_string(status));
    for (std::string& difference : OutputDifferences(run.out))
        differences.push_back(std::move(difference));
    // Compared as a whole: a line missing, added or out of order yields one difference that shows
    // all that was said.
    if (run.err != errors) {
        std::string said = "standard error is not the case's " + Lines(errors.size()) + " of '#! stderr'; it says"
            + (run.err.empty() ? " nothing" : ":");
        for (const std::string& line : run.err)
            said += "\n    " + line;
        differences.push_back(said);
    }
    return differences;
}

std::vector<std::string> ScenarioCase::OutputDifferences(const std::vector<std::string>& out) const
{
    std::vector<std::string> differences;
    // Stops at the shorter list. The checks on the counts below report the rest.
    for (size_t i = 0; i < printed.size() && i < out.size(); ++i) {
        const Printed& expected = printed[i];
        const std::string where = LineOf(expected.line) + "printed line " + std::to_string(i + 1) + " ";
        if (expected.match == Printed::Match::Exact) {
            if (out[i] != expected.text)
                differences.push_back(where + "is\n    " + out[i] + "\n  not\n    " + expected.text);
            continue;
        }
        // With exceptions off, a line that is no JSON gives a discarded value, which becomes a
        // difference and does not end the comparison.
        const nlohmann::json actual = nlohmann::json::parse(out[i], nullptr, false);
        if (actual.is_discarded()) {
            differences.push_back(where + "is no JSON: " + out[i].substr(0, 200));
        } else if (auto difference = JsonContainment::Difference(nlohmann::json::parse(expected.text), actual)) {
            differences.push_back(where + "does not hold the case's JSON, " + *difference);
        }
    }
    if (out.size() > printed.size())
        differences.push_back("vellix-sim printed " + Lines(out.size()) + ", the case expects " + Lines(printed.size())
            + "; the first one more is: " + out[printed.size()].substr(0, 200));
    // With 3 lines expected and 2 printed, printed[2] is the first expectation left unmet, and its
    // line in the case is the one named.
    if (out.size() < printed.size())
        differences.push_back(LineOf(printed[out.size()].line) + "vellix-sim printed only " + Lines(out.size())
            + ", the case expects " + Lines(printed.size()));
    return differences;
}
