/*
 * Holds the English and Chinese texts for the codes of instruction lines, data-block lines and
 * chart element texts, and hands them to the error centre. Parameters fill the placeholders in
 * order, so both texts of an entry must keep the same placeholders in the same sequence, also
 * where the Chinese wording would prefer another. E_OPERAND_COUNT with MOV, 2 and 3 reads "MOV
 * takes 2 operand(s), but 3 were given". A code for which the catalogue finds no text appears as
 * the bare code in tagCheckResult::GetMessageText.
 */
#include "platform/compiler/CompilerMessages.h"

#include <mutex>

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {
// Page 0: the line goes to the page its sender chose.
const tagMessageText kCompilerMessages[] = {
    {E_UNKNOWN_INSTRUCTION, 0, 0, "\"%s\" is not an instruction of this PLC model",
     "“%s”不是此 PLC 型号的指令"},
    {E_OPERAND_COUNT, 0, 0, "%s takes %d operand(s), but %d were given",
     "%s 需要 %d 个操作数，实际给出 %d 个"},
    {E_OPERAND_KIND, 0, 0, "\"%s\" cannot be operand %d of %s; allowed: %s",
     "“%s”不能作为第 %d 个操作数（%s）；允许：%s"},
    {E_BAD_OPERAND, 0, 0, "\"%s\" is neither an element, a constant nor a variable name",
     "“%s”既不是元件，也不是常数或变量名"},
    {E_OUT_OF_RANGE, 0, 0, "\"%s\" is outside the element range of this PLC model (%s)",
     "“%s”超出此 PLC 型号的元件范围（%s）"},
    {E_OCTAL_NUMBER, 0, 0, "\"%s\": X and Y elements are numbered in octal (digits 0 to 7)",
     "“%s”：X 和 Y 元件按八进制编号（数字 0 到 7）"},
    {E_NO_INDEX, 0, 0, "\"%s\": operand %d of %s cannot be indexed with Z",
     "“%s”：第 %d 个操作数（%s）不能用 Z 变址"},
    {E_DATA_TYPE, 0, 0, "\"%s\" holds %s data, but operand %d of %s needs %s",
     "“%s”的数据类型为 %s，但第 %d 个操作数（%s）需要 %s"},
    {E_DOUBLE_PAST_END, 0, 0, "\"%s\": a 32-bit value also takes %s, which this PLC model does not have",
     "“%s”：32 位数据还要占用 %s，而此 PLC 型号没有该元件"},
    {E_GROUP_COUNT, 0, 0, "\"%s\": the bit group must be K%d to K%d for operand %d of %s",
     "“%s”：位组数必须为 K%d 到 K%d（第 %d 个操作数，%s）"},
    {E_CONSTANT_RANGE, 0, 0, "\"%s\" is out of range for operand %d of %s (%s to %s)",
     "“%s”超出第 %d 个操作数（%s）的范围（%s 到 %s）"},
    {E_UNKNOWN_SYMBOL, 0, 0, "\"%s\" is not a variable of the global or local variable table",
     "“%s”不是全局或局部变量表中的变量"},
    {E_WHOLE_NUMBER, 0, 0, "\"%s\": operand %d of %s takes whole numbers only",
     "“%s”：第 %d 个操作数（%s）只接受整数"},
    {E_BAD_NUMBER, 0, 0, "\"%s\" is not a valid number", "“%s”不是有效的数值"},
    {E_NO_SUCH_ELEMENT, 0, 0, "\"%s\": this PLC model has no %s elements",
     "“%s”：此 PLC 型号没有 %s 元件"},
    {E_NO_INSTRUCTION_SET, 0, 0, "\"%s\" cannot be checked: no PLC model is loaded",
     "无法检查“%s”：未加载 PLC 型号"},
    {E_DB_NOT_ADDRESS, 0, 0, "\"%s\" is not a data register address (D or R)",
     "“%s”不是数据寄存器地址（D 或 R）"},
    {E_DB_ADDRESS_RANGE, 0, 0, "\"%s\" is outside the data block range (%s)",
     "“%s”超出数据块范围（%s）"},
    {E_DB_BAD_VALUE, 0, 0,
     "\"%s\" is not a valid value (a whole number: decimal, K, H, 2#, 8# or 16#)",
     "“%s”不是有效的数值（整数：十进制、K、H、2#、8# 或 16#）"},
    {E_DB_NO_VALUES, 0, 0, "%s: no values follow the address", "%s：地址后没有数值"},
    {E_DB_PAST_END, 0, 0, "\"%s\" would be stored in %s, outside the data block range (%s)",
     "“%s”将存入 %s，超出数据块范围（%s）"},
    {E_DB_VALUE_RANGE, 0, 0, "\"%s\" does not fit into a 16-bit register (-32768 to 65535)",
     "“%s”超出 16 位寄存器的范围（-32768 到 65535）"},
    {E_SFC_NOT_STEP, 0, 0, "\"%s\" does not give a step (an S element or the name of one)",
     "“%s”没有给出状态步（S 元件或其变量名）"},
    {E_SFC_STEP_RANGE, 0, 0, "\"%s\" gives a step outside the range of this element",
     "“%s”给出的状态步超出此元素的范围"},
    {E_SFC_BAD_BLOCK_NAME, 0, 0,
     "\"%s\" gives no valid ladder block name (a name, not an address or a variable)",
     "“%s”不是有效的梯形图块名称（应为名称，不能是地址或变量）"},
};
}  // namespace

// Can be called from several places and threads: the first call adds the table, a call made
// meanwhile waits for it, and later ones do nothing, so the texts are present whenever a call
// returns. Should the adding throw, the flag stays unset and the next call tries again. The table
// has static storage, so its address stays valid, and its size is taken from the array, so a new
// entry needs no count changed.
void g_fRegisterCompilerMessages() {
  static std::once_flag once;
  std::call_once(once, [] {
    CErrorCenter::AddCatalogue(kCompilerMessages, std::size(kCompilerMessages));
  });
}

