#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

// One scenario test as a data file (tests/scenario/cases/NAME.sim): a
// vellix-sim script whose comments also say how to run it and what it must
// print (tests/scenario/README.md). Comments to vellix-sim, so the file runs
// as it stands:
//
//   #! options WORD...   vellix-sim's options (the case itself is the script)
//   #! status N          its exit status (0 when not stated)
//   #! stderr TEXT       a line of its standard error, which must hold exactly
//                        the lines stated, in order (none when none are)
//   #= TEXT              the next line it prints, exactly
//   #~ JSON              the next line it prints: JSON holding this JSON
//
// Every printed line needs its `#=` or `#~`, in the order printed.
class ScenarioCase {
public:
    // A case file that cannot be read as one; what() says which line and why.
    struct BadCase : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Printed {
        enum class Match { Exact, Contains };
        Match match;
        std::string text; // the line, or the JSON it must hold
        int line; // where the case says so
    };

    // What a run of vellix-sim gave.
    struct Run {
        int status = 0;
        std::vector<std::string> out; // standard output, a line each
        std::vector<std::string> err; // standard error, a line each
    };

    static ScenarioCase Parse(std::istream& file);

    // Everything in which the run differs from the case, a sentence each
    // naming the case's line; empty when the run is what the case says.
    std::vector<std::string> Differences(const Run& run) const;

    std::vector<std::string> options;
    int status = 0;
    std::vector<std::string> errors;
    std::vector<Printed> printed;

private:
    void ReadDirective(const std::string& text, int line, bool& haveOptions, bool& haveStatus);
    std::vector<std::string> OutputDifferences(const std::vector<std::string>& out) const;
};
