/*
 * Checks how a download is written to a file and how its end is reported, on two levels. The
 * progress object is fed hand-made pieces without a network: it returns -1 while the transfer goes
 * on and a final code once a piece marks the end or an error. The dialog is then run against a
 * local HTTP server, where a worker hands pieces over as events and the dialog writes them. Those
 * tests therefore depend on event processing, and they judge the result by the return code and by
 * what is left in the target file.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stattext.h>

#include <algorithm>

#include "app/common/ScriptedUserInteraction.h"
#include "online/FileDownloadDlg.h"
#include "online/tests/FileDownloadDialogRunner.h"
#include "online/update/testing/LocalServers.h"
#include "online/update/testing/UpdateTestFolder.h"

namespace {
// A total of 0 stands for an unknown length. The end and error marks are left at their defaults,
// so this is a piece in mid-transfer.
tagDownloadChunk DownloadDataPiece(std::size_t size, std::int64_t total) {
  tagDownloadChunk chunk;
  chunk.data.assign(size, 'x');
  chunk.total = total;
  return chunk;
}

}  // namespace

// Percentages are cut, not rounded, over the running sum: 150 of 20000 is 0.75 and shows 0%, 250
// is 1.25 and shows 1%, 260 is still 1%, and 19740 more reach 100%. The first step reports no
// change because the text already stands at 0%.
TEST(FileDownloadProgress, PercentTextChangesOnlyWithTheWholePercent) {
  CUpdateTestFolder folder;
  CFileDownloadProgress progress;
  ASSERT_TRUE(progress.Open(folder.File("a.bin")));
  struct Step {
    std::size_t bytes;
    int percent;
    const char* text;
    bool changed;
  } steps[] = {{150, 0, "0%", false}, {100, 1, "1%", true}, {10, 1, "1%", false},
               {19740, 100, "100%", true}};
  for (const Step& s : steps) {
    EXPECT_EQ(progress.Take(DownloadDataPiece(s.bytes, 20000)), -1);
    EXPECT_EQ(progress.GetPercent(), s.percent) << s.bytes;
    EXPECT_EQ(progress.GetPercentText(), s.text) << s.bytes;
    EXPECT_EQ(progress.HasPercentTextChanged(), s.changed) << s.bytes;
  }
  // Reaching 100% does not finish the transfer; the last piece above still returned -1. Completion
  // comes with the end mark.
  tagDownloadChunk end;
  end.end = true;
  EXPECT_EQ(progress.Take(end), DOWNLOAD_COMPLETE);
  EXPECT_EQ(folder.Read("a.bin").size(), 20000u);
}

// Without a length there is no percentage: the value is -1 and the text empty. Of the 5000 old
// bytes nothing is left, and the three bytes received before the error stay in the file.
TEST(FileDownloadProgress, WithoutALengthTheBarOnlyMovesAndAnOldFileIsReplaced) {
  CUpdateTestFolder folder;
  folder.Write("a.bin", std::vector<unsigned char>(5000, 'o'));
  CFileDownloadProgress progress;
  ASSERT_TRUE(progress.Open(folder.File("a.bin")));
  EXPECT_EQ(progress.Take(DownloadDataPiece(3, 0)), -1);
  EXPECT_EQ(progress.GetPercent(), -1);
  EXPECT_EQ(progress.GetPercentText(), "");
  tagDownloadChunk error;
  error.error = true;
  EXPECT_EQ(progress.Take(error), DOWNLOAD_FAILED);
  EXPECT_EQ(folder.Read("a.bin"), (std::vector<unsigned char>{'x', 'x', 'x'}));
}

TEST(FileDownloadDialog, EndsWithTheCodeOfHowTheTransferEnded) {
  CUpdateTestFolder served, target;
  std::vector<unsigned char> big(3 * 1024 * 1024);
  // A period of 253 shares no factor with power-of-two buffer sizes, so a lost, repeated or
  // swapped piece would break the pattern.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<unsigned char>(i % 253);
  served.Write("big.bin", big);
  served.Write("empty.bin", {});
  auto server = CLocalServer::StartHttp(served.Path());
  ASSERT_TRUE(server);
  tagDownloadOptions plain;
  // The local server speaks plain HTTP, which the options have to permit explicitly.
  plain.allowPlainHttp = true;
  struct Case {
    const char* name;
    std::string file;
    bool abortOnFirstPiece;
    int code;
    std::size_t targetSize;
  } cases[] = {
      {"complete, old file replaced", "big.bin", false, DOWNLOAD_COMPLETE, big.size()},
      {"empty body", "empty.bin", false, DOWNLOAD_COMPLETE, 0},
      {"missing", "missing.bin", false, DOWNLOAD_FAILED, 0},
      {"abort", "big.bin", true, DOWNLOAD_ABORTED, 0},
  };
  for (const Case& c : cases) {
    // Starts each case with 100 old bytes. The missing file expects a size of 0, so old content
    // must not survive a failed download either.
    target.Write("t.bin", std::vector<unsigned char>(100, 'o'));
    FileDownloadDialog dialog(nullptr);
    dialog.SetDownloadInfo(server->Base() + c.file, target.File("t.bin"));
    dialog.SetDownloadOptions(plain);
    if (c.abortOnFirstPiece) {
      dialog.Bind(EVT_DOWNLOAD_CHUNK, [&dialog](CDownloadChunkEvent& event) {
        event.Skip();  // the dialog writes the piece first
        // The press is deferred until the current event has been handled. Pressed right here, the
        // abort would come before the dialog had written the piece, and the target could be empty.
        dialog.CallAfter([&dialog] {
          wxCommandEvent press(wxEVT_BUTTON, IDC_DOWNLOAD_ABORT);
          press.SetEventObject(dialog.FindWindow(IDC_DOWNLOAD_ABORT));
          dialog.FindWindow(IDC_DOWNLOAD_ABORT)->ProcessWindowEvent(press);
        });
      });
    }
    EXPECT_EQ(g_fRunDownloadDialogToItsEnd(dialog), c.code) << c.name;
    // Nothing reaches the dialog after its end.
    wxTheApp->ProcessPendingEvents();
    const std::vector<unsigned char> written = target.Read("t.bin");
    if (c.abortOnFirstPiece) {
      // The first piece only, never the whole file.
      EXPECT_GT(written.size(), 0u) << c.name;
      EXPECT_LE(written.size(), 65536u) << c.name;
    } else {
      EXPECT_EQ(written.size(), c.targetSize) << c.name;
    }
    // Compares just as many bytes as were written, so it also serves the aborted case, where the
    // file must be an exact beginning of the source.
    EXPECT_TRUE(std::equal(written.begin(), written.end(), big.begin())) << c.name;
    if (c.code == DOWNLOAD_COMPLETE && c.targetSize) {
      EXPECT_EQ(static_cast<wxStaticText*>(dialog.FindWindow(IDC_DOWNLOAD_PERCENT))->GetLabel(), "100%");
    }
  }
}

TEST(FileDownloadDialog, ClosingWhileAPieceWaitsToBeHandedOverEndsTheTransfer) {
  CUpdateTestFolder served, target;
  served.Write("big.bin", std::vector<unsigned char>(8 * 1024 * 1024, 'b'));
  auto server = CLocalServer::StartHttp(served.Path());
  ASSERT_TRUE(server);
  tagDownloadOptions plain;
  plain.allowPlainHttp = true;
  // How far the worker gets before the delete depends on timing, so the close is tried several
  // times.
  for (int round = 0; round < 3; ++round) {
    auto* dialog = new FileDownloadDialog(nullptr);
    dialog->SetDownloadInfo(server->Base() + "big.bin", target.File("t.bin"));
    dialog->SetDownloadOptions(plain);
    dialog->StartTransfer();
    // The window goes while the worker runs, perhaps waiting to hand over a
    // piece nobody will take: the close must end it, and nothing is written
    // afterwards.
    delete dialog;
    // The size is taken before the pending events run. A piece still queued for the deleted dialog
    // would show up as growth in the second reading.
    const std::size_t written = target.Read("t.bin").size();
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(target.Read("t.bin").size(), written) << round;
    EXPECT_LT(written, 8u * 1024 * 1024) << round;
  }
}
