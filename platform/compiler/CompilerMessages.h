// Message codes of the line checkers and their texts in both languages. The
// texts live in the error centre's catalogue, registered once by
// g_fRegisterCompilerMessages (the creator and the checkers call it).
#pragma once
#include <wx/string.h>

// Instruction lines.
#define E_UNKNOWN_INSTRUCTION "E1001"   // mnemonic
#define E_OPERAND_COUNT "E1002"         // mnemonic, expected, given
#define E_OPERAND_KIND "E1003"          // operand, number, mnemonic, allowed kinds
#define E_BAD_OPERAND "E1004"           // operand
#define E_OUT_OF_RANGE "E1005"          // operand, range
#define E_OCTAL_NUMBER "E1006"          // operand
#define E_NO_INDEX "E1007"              // operand, number, mnemonic
#define E_DATA_TYPE "E1009"             // operand, element types, number, mnemonic, operand types
#define E_DOUBLE_PAST_END "E1010"       // operand, the second register
#define E_GROUP_COUNT "E1011"           // operand, lowest, highest, number, mnemonic
#define E_CONSTANT_RANGE "E1012"        // operand, number, mnemonic, lowest, highest
#define E_UNKNOWN_SYMBOL "E1013"        // name
#define E_WHOLE_NUMBER "E1014"          // operand, number, mnemonic
#define E_BAD_NUMBER "E1015"            // operand
#define E_NO_SUCH_ELEMENT "E1016"       // operand, element name
#define E_NO_INSTRUCTION_SET "E1017"    // line
// Data-block lines.
#define E_DB_NOT_ADDRESS "E1050"        // text
#define E_DB_ADDRESS_RANGE "E1051"      // address, range
#define E_DB_BAD_VALUE "E1052"          // value
#define E_DB_NO_VALUES "E1053"          // address
#define E_DB_PAST_END "E1054"           // value, the register it would go to, range
#define E_DB_VALUE_RANGE "E1055"        // value
// Chart element texts (one parameter: the text put in).
#define E_SFC_NOT_STEP "E1060"
#define E_SFC_STEP_RANGE "E1061"
#define E_SFC_BAD_BLOCK_NAME "E1062"

// Ladder reading and conversion between ladder and instruction list.
#define E_LD_NOT_CONNECTED "E1200"      // element
#define E_LD_NO_OUTPUT "E1201"          // element
#define E_LD_AFTER_OUTPUT "E1202"       // element
#define E_LD_SHORTED "E1203"            // element
#define E_LD_NOT_BLOCKS "E1204"         // element
#define E_LD_NEEDS_CONDITION "E1205"    // element
#define E_LD_STEP_PLACE "E1206"         // element
#define E_LD_OVERLAP "E1207"            // element
#define E_CONV_PROTECTED "E1220"        // unit
#define E_CONV_READ "E1221"             // file, reason
#define E_CONV_WRITE "E1222"            // file, reason
#define E_CONV_CHART "E1223"            // unit
#define E_CONV_NOT_A_UNIT "E1224"       // unit
#define E_CONV_NO_ELEMENT "E1225"       // line text, line number
#define E_CONV_OUT_OF_PLACE "E1226"     // line text, line number
#define E_CONV_NO_OUTPUT "E1227"        // line text, line number
#define E_CONV_TOO_WIDE "E1228"         // line text, line number
#define E_CONV_BAD_LINE "E1229"         // line text, line number, the checker's message

// Adds the codes above to the error centre's catalogue; only the first call does.
void g_fRegisterCompilerMessages();

