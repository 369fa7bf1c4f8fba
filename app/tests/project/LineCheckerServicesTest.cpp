/*
 * Checks the IL and DB line checkers that the application object hands out. Without a project both
 * getters return null. With one, the checkers take or refuse single lines by the limits of the
 * project's model, and creating another model's queryers brings checkers with that model's limits.
 */
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/ProgramPaths.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"

namespace {

bool Accepts(ICompileExecuter* verifier, const char* line) {
  tagCheckResult result;
  return verifier->Verify(line, &result, 0) != 0;
}

TEST(LineCheckerServices, WithoutAProjectThereAreNoCheckers) {
  CAppServices app;
  EXPECT_EQ(app.GetILVerifier(), nullptr);
  EXPECT_EQ(app.GetDBVerifier(), nullptr);
}

TEST_F(ProjectFixture, CheckersAreKeptAndFollowTheProjectsModel) {
  NewProject("Checkers");
  ICompileExecuter* il = app.GetILVerifier();
  ICompileExecuter* db = app.GetDBVerifier();
  ASSERT_NE(il, nullptr);
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(app.GetILVerifier(), il) << "created once, then kept";
  EXPECT_TRUE(Accepts(il, "LD X7"));
  EXPECT_FALSE(Accepts(il, "LD X8")) << "X is octal";
  EXPECT_TRUE(Accepts(il, "MOV K1 D7999"));
  EXPECT_FALSE(Accepts(il, "MOV K1 D11999"));
  EXPECT_TRUE(Accepts(db, "D100 1,2,3 //c"));
  EXPECT_FALSE(Accepts(db, "D8000 1"));

  // Another model's queryers bind new checkers to the new ranges.
  ASSERT_TRUE(app.CreateModelQueryers(g_fGetConfigPath() + "HX5E.so"));
  // Both pointers are fetched again because the earlier ones were bound to the first model's
  // ranges: D11999 was refused above and is accepted here.
  il = app.GetILVerifier();
  db = app.GetDBVerifier();
  ASSERT_NE(il, nullptr);
  EXPECT_TRUE(Accepts(il, "MOV K1 D11999"));
  EXPECT_TRUE(Accepts(db, "D11999 1"));

  app.CloseProject(false, true);
  EXPECT_EQ(app.GetILVerifier(), nullptr);
}

}  // namespace
