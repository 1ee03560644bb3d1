/*
 * Audits the scene and tallies matches as the bot reports them through a callback. Both feed the
 * counters that the closing total prints.
 */
#include "SelfPlayRun.h"

#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

#include <ostream>

SelfPlayRun::SelfPlayRun(SelfPlayBot::Options options, Report report)
    : bot(options)
    , report(std::move(report))
{
    // The callback captures this, so the run must stay at one address while the bot can call it.
    bot.onMatch = [this](const SelfPlayBot::MatchSummary& match) { Tally(match); };
}

void SelfPlayRun::Audit(engine::Scene& scene)
{
    for (const std::string& problem : audit.Check(scene)) {
        report.problems.out << report.problems.prefix << "frame " << scene.Frame() << ": " << problem << std::endl;
        ++problems;
    }
    if (audit.IsStuck())
        scene.Quit();
}

void SelfPlayRun::ReportTotal()
{
    report.results.out << report.results.prefix
                       << nlohmann::json({ { "matches", bot.MatchesPlayed() }, { "results", results },
                                             { "frames", frames }, { "problems", problems } })
                              .dump()
                       << std::endl;
}

void SelfPlayRun::Tally(const SelfPlayBot::MatchSummary& match)
{
    report.results.out << report.results.prefix << match.Line() << std::endl;
    // A result seen for the first time starts at zero, so its count becomes 1.
    ++results[match.result];
    frames += match.frames;
    // The totals already include this match when the listener runs.
    if (onMatch)
        onMatch(match);
}
