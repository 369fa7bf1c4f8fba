/*
 * Checks that a relaunch passes program and project as separate arguments, leaves out an empty
 * project, and reports failure when nothing can be started.
 */
#include <gtest/gtest.h>

#include "app/startup/Relaunch.h"

TEST(Relaunch, ArgumentsAreProgramAndProjectOrProgramAlone) {
  using Args = std::vector<wxString>;
  EXPECT_EQ(g_fBuildRelaunchArguments("/opt/vv/varnix", "/home/u/My Project/p.sfr"),
            (Args{"/opt/vv/varnix", "/home/u/My Project/p.sfr"}));
  EXPECT_EQ(g_fBuildRelaunchArguments("/opt/vv/varnix", ""), (Args{"/opt/vv/varnix"}));
  // Shell syntax in a path stays part of the one argument.
  EXPECT_EQ(g_fBuildRelaunchArguments("/opt/vv/varnix", "/tmp/x\"; rm -rf ~; \".sfr"),
            (Args{"/opt/vv/varnix", "/tmp/x\"; rm -rf ~; \".sfr"}));
}

TEST(Relaunch, AProgramThatCannotStartIsReportedAsNotStarted) {
  // Without arguments there is no program to name, which counts as not started.
  EXPECT_FALSE(g_fRelaunchProgram({}));
  EXPECT_FALSE(g_fRelaunchProgram({"/nonexistent/varnix"}));
}
