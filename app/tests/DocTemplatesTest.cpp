#include <gtest/gtest.h>

#include "app/startup/DocTemplates.h"

TEST(DocumentTemplates, NineTemplatesInRegistrationOrderWithTheirResourceIds) {
  wxDocManager manager;
  g_fRegisterDocTemplates(&manager);
  const int expectedIds[] = {185, 185, 183, 184, 182, 130, 186, 417, 181};
  const int expectedTypes[] = {7, 10, 4, 3, 0, 1, 6, 11, 2};
  ASSERT_EQ(manager.GetTemplates().GetCount(), 9u);
  int i = 0;
  for (auto node = manager.GetTemplates().GetFirst(); node; node = node->GetNext(), ++i) {
    auto* t = static_cast<CVVDocTemplate*>(node->GetData());
    EXPECT_EQ(t->GetResourceId(), expectedIds[i]);
    EXPECT_EQ(t->GetFileType(), expectedTypes[i]);
    EXPECT_EQ(t->GetDocumentName(), "Varnix Vuvovovir.Document");
  }
}

TEST(DocumentTemplates, FileTypeFindsItsTemplateAndTheDriveTableHasNone) {
  wxDocManager manager;
  g_fRegisterDocTemplates(&manager);
  const struct {
    int fileType;
    int resourceId;  // 0: no template
  } cases[] = {{0, 182}, {1, 130}, {2, 181}, {3, 184}, {4, 183}, {5, 0},  {6, 186},
               {7, 185}, {8, 0},   {9, 0},   {10, 185}, {11, 417}, {-1, 0}, {12, 0}};
  for (const auto& c : cases) {
    CVVDocTemplate* t = g_fGetDocTemplate(&manager, c.fileType);
    if (c.resourceId == 0) {
      EXPECT_EQ(t, nullptr) << c.fileType;
    } else {
      ASSERT_NE(t, nullptr) << c.fileType;
      EXPECT_EQ(t->GetResourceId(), c.resourceId);
      EXPECT_EQ(t->GetFileType(), c.fileType);
    }
  }
}

TEST(DocumentTemplates, PlaceholderDocumentsOpenAndCloseCleanly) {
  wxDocManager manager;
  g_fRegisterDocTemplates(&manager);
  CVVDocTemplate* il = g_fGetDocTemplate(&manager, 0);
  wxDocument* doc = il->CreateDocument("unit.IL", wxDOC_SILENT | wxDOC_NEW);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->OnNewDocument());
  EXPECT_TRUE(doc->Close());
  doc->DeleteAllViews();
}
