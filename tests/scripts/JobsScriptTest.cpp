// The build job count that scripts/play and scripts/test share (scripts/jobs.sh).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct ShellRun {
    int exitCode = -1;
    std::string out;
};

// Runs `command` in bash after sourcing scripts/jobs.sh with CELLBLOCK_JOBS set to `jobs`
// (unset when empty).
ShellRun SourceJobsScript(const std::string& jobs, const std::string& command) {
    const std::string environment = jobs.empty() ? "env -u CELLBLOCK_JOBS" : "env CELLBLOCK_JOBS='" + jobs + "'";
    const std::string line = environment + " bash -c 'source \"$0\" && " + command + "' " + CELLBLOCK_SOURCE_DIR +
                             "/scripts/jobs.sh 2>/dev/null";
    ShellRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 256> buffer{};
    while (std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(BuildJobs, OneJobPerCoreButNoMoreThanOnePerTwoGigabytesAvailable) {
    constexpr long gib = 1024 * 1024;  // in KiB, as /proc/meminfo counts
    struct Case {
        int cores;
        std::string availableKib;
        const char* jobs;
    };
    const Case cases[] = {
        {15, std::to_string(23 * gib), "11"},      // memory bounds it
        {16, std::to_string(64 * gib), "16"},      // the cores bound it
        {8, std::to_string(3 * gib), "1"},         // one for 3 GB
        {8, std::to_string(1 * gib), "1"},         // never none
        {4, std::to_string(8 * gib), "4"},         // exactly 2 GB a core
        {6, "", "6"},                               // memory unknown: the cores
    };
    for (const Case& c : cases) {
        const ShellRun run = SourceJobsScript("", "cellblock_jobs_for " + std::to_string(c.cores) + " " + c.availableKib);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, std::string(c.jobs) + "\n") << c.cores << " cores, " << c.availableKib << " KiB";
    }
}

TEST(BuildJobs, CellblockJobsSetsTheCountAndMustBeAWholeNumberAboveZero) {
    EXPECT_EQ(SourceJobsScript("3", "echo \"$jobs\"").out, "3\n");
    EXPECT_EQ(SourceJobsScript("40", "echo \"$jobs\"").out, "40\n");
    for (const char* refused : {"0", "-2", "many", "4x"}) {
        const ShellRun run = SourceJobsScript(refused, "echo \"$jobs\"");
        EXPECT_NE(run.exitCode, 0) << refused;
        EXPECT_EQ(run.out, "") << refused;
    }
    // Unset: a count between one and the cores.
    const ShellRun machine = SourceJobsScript("", "echo \"$jobs\"");
    EXPECT_EQ(machine.exitCode, 0);
    EXPECT_GE(std::stoi(machine.out), 1);
}

}  // namespace
