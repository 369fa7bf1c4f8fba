// Communication expansion modules of the system block: the module list and
// the Profibus and 485 module records (the CANopen record is CommCanOpen.h).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/datamodel/sysblock/PortRecords.h"

enum EnumCommModalType : uint16_t {
  COMM_MODAL_PROFIBUS = 1,
  COMM_MODAL_485 = 2,
  COMM_MODAL_CANOPEN = 3,
};

class CCommModalBase {
 public:
  explicit CCommModalBase(EnumCommModalType type) : m_nType(type) {}
  virtual ~CCommModalBase() = default;
  // A deep copy of the same type (the page works on copies).
  virtual std::unique_ptr<CCommModalBase> Clone() const = 0;
  virtual bool Equals(const CCommModalBase& other) const;

  uint16_t m_nModalId = 0;  // two modules of one type may not share it
  EnumCommModalType m_nType;

 protected:
  CCommModalBase(const CCommModalBase&) = default;
  CCommModalBase& operator=(const CCommModalBase&) = default;
};

constexpr uint16_t kProfibusDefaultBFMStart = 7000;
constexpr int kProfibusBFMLength = 75;  // D registers

class CCommProfibus : public CCommModalBase {
 public:
  CCommProfibus() : CCommModalBase(COMM_MODAL_PROFIBUS) {}
  CCommProfibus(const CCommProfibus&) = default;
  std::unique_ptr<CCommModalBase> Clone() const override;
  bool Equals(const CCommModalBase& other) const override;

  uint16_t m_nBFMStart = kProfibusDefaultBFMStart;  // first D register of the buffer area
};

// 485 serial module: a protocol code (0 none, 1 free port, 2 Modbus) and the
// blocks of every protocol, kept whatever the code.
class CCommSerial : public CCommModalBase {
 public:
  CCommSerial();
  CCommSerial(const CCommSerial&) = default;
  std::unique_ptr<CCommModalBase> Clone() const override;
  bool Equals(const CCommModalBase& other) const override;

  int32_t m_nProtocol = 0;
  tagProtocolBlock m_reserved{};
  tagProtocolBlock m_modbus{};
  tagProtocolBlock m_freePort{};
};

// The list of communication modules in row order; it owns them.
class CCommModals {
 public:
  CCommModals() = default;
  CCommModals(const CCommModals& other);
  CCommModals& operator=(const CCommModals& other);
  CCommModals(CCommModals&&) = default;
  CCommModals& operator=(CCommModals&&) = default;

  void ClearAll() { m_modals.clear(); }
  void AddTail(std::unique_ptr<CCommModalBase> modal) { m_modals.push_back(std::move(modal)); }
  size_t GetCount() const { return m_modals.size(); }
  const CCommModalBase* GetAt(size_t i) const { return m_modals[i].get(); }
  CCommModalBase* GetAt(size_t i) { return m_modals[i].get(); }
  bool operator==(const CCommModals& other) const;

 private:
  std::vector<std::unique_ptr<CCommModalBase>> m_modals;
};
