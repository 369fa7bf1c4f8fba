// A ladder document in a new project whose model texts are read in English:
// the interface language is English before the project's queryers exist.
#pragma once
#include "app/testing/ScopedEnglish.h"
#include "editors/ld/tests/LDDocFixture.h"

struct EnglishFirst {
  ScopedEnglish englishModelTexts;
};

struct EnglishModelFixture : EnglishFirst, LDDocFixture {
  explicit EnglishModelFixture(const wxString& model = "HX5") : LDDocFixture(model) {}
};
