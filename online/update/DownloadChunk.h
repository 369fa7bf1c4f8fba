// One piece of an HTTP download as its receiver gets it. The receiver owns
// it: the bytes go with the record.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct tagDownloadChunk {
  std::vector<unsigned char> data;  // empty in end and error chunks
  std::int64_t total = 0;           // the response's content length; 0 when it gave none
  bool end = false;                 // no more data: the file is complete
  bool error = false;               // the transfer failed
  std::size_t Length() const { return data.size(); }
};

using DownloadChunkPtr = std::unique_ptr<tagDownloadChunk>;
