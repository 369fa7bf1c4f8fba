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
// The compile job (E1250-E1299). The first parameter names the unit or file.
#define E_CMP_UNREADABLE "E1250"        // file name, reason
#define E_CMP_NO_MAIN "E1252"           // project name
#define E_CMP_SECOND_MAIN "E1253"       // unit name, the first main program
#define E_CMP_LABEL_TWICE "E1254"       // unit name, label
#define E_CMP_NO_LABEL "E1255"          // unit name, label
#define E_CMP_LABEL_RANGE "E1256"       // unit name, label, highest label
#define E_CMP_FOR_OPEN "E1257"          // unit name
#define E_CMP_NEXT_ALONE "E1258"        // unit name
#define E_CMP_FOR_DEPTH "E1259"         // unit name, depth allowed
#define E_CMP_MC_OPEN "E1260"           // unit name, nesting level
#define E_CMP_MCR_ALONE "E1261"         // unit name, nesting level
#define E_CMP_NO_SUBPROGRAM "E1262"     // unit name, subprogram name
#define E_CMP_RECURSION "E1263"         // unit name, call chain
#define E_CMP_CALL_DEPTH "E1264"        // unit name, depth allowed, call chain
#define E_CMP_CAPACITY "E1265"          // project name, steps, capacity
#define E_CMP_SUBPROGRAM_COUNT "E1266"  // project name, count, allowed
#define E_CMP_INTERRUPT_COUNT "E1267"   // project name, count, allowed
#define E_CMP_SAME_EVENT "E1268"        // unit name, other unit, event
#define E_CMP_DATA_CAPACITY "E1269"     // file name, registers, allowed
#define E_CMP_WRITE_FAILED "E1270"      // file name, reason
#define E_CMP_NO_MODEL "E1271"          // project name
#define W_CMP_NO_EVENT "W1272"          // unit name
#define E_CMP_NOT_ENCODABLE "E1273"     // unit name, operand
#define E_CMP_BAD_UNIT_NAME "E1274"     // unit name
#define E_CMP_SUBPROGRAM_NUMBER "E1275" // unit name, number
#define E_CMP_SAME_NUMBER "E1276"       // unit name, other unit, number
#define E_CMP_UNKNOWN_EVENT "E1277"     // unit name, event
// Charts read as a step ladder (the unit's name first, then these).
#define E_CHT_NO_TRANS "E1280"          // unit name
#define E_CHT_DEAD_END "E1281"          // unit name, step
#define E_CHT_NO_TARGET "E1282"         // unit name, step named
#define E_CHT_STEP_TWICE "E1283"        // unit name, step
#define E_CHT_STEP_NUMBER "E1284"       // unit name, step, numbers of its kind
#define E_CHT_NOT_MERGED "E1285"        // unit name
#define E_CHT_BAD_LINK "E1286"          // unit name, lower element, upper element
#define E_CHT_TRANS_ALONE "E1287"       // unit name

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
#define E_CONV_NOT_A_UNIT "E1224"       // unit
#define E_CONV_NO_ELEMENT "E1225"       // line text
#define E_CONV_OUT_OF_PLACE "E1226"     // line text
#define E_CONV_NO_OUTPUT "E1227"        // line text
#define E_CONV_TOO_WIDE "E1228"         // line text
#define E_CONV_BAD_LINE "E1229"         // line text, the checker's message
#define E_CONV_NOT_STEPS "E1230"        // unit
#define E_CONV_STEP_LINE "E1231"        // line text

// Adds the codes above to the error centre's catalogue; only the first call does.
void g_fRegisterCompilerMessages();

