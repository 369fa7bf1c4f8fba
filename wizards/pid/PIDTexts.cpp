/*
 * Holds the PID wizard's wording in English and Chinese and hands out one text by number. The
 * shorter overload fills in the process language, and both forms end in one lookup over the same
 * table. The rows serve page labels, refusals and the generated IL itself, so renumbering one
 * breaks the code that asks for it. Rows with %d or %s come back unfilled, and the caller supplies
 * the values in placeholder order. Both languages of a row must therefore keep the same
 * placeholders in the same order.
 */
#include "wizards/pid/PIDTexts.h"

#include "wizards/common/WizardTextTable.h"

namespace {

// Comment texts begin with 16 blanks and are written as they stand (no
// format: "[%]" is one percent sign). The instruction texts are alike in
// both languages.
const tagWizardTextRow kTexts[] = {
    {1, "Finish", "完成"},
    {2, "Next", "下一步"},
    {3, "Are you sure to quit the modification and exit PID instruction wizard?",
     "确定要放弃修改并退出PID指令向导吗？"},
    {4, "\"Output value address\" and \"input sampling value address\" cannot be the same",
     "\"输出值地址\"与\"输入采样值地址\"不能相同"},
    {5, "\"Output value address\" and \"target value address\" cannot be the same",
     "\"输出值地址\"与\"目标值地址\"不能相同"},
    {7, "\"Input sampling value address\" and \"address of target value\" cannot be the same",
     "\"输入采样值地址\"与\"目标值地址\"不能相同"},
    {10, "Please input subprogram name generated from PID instruction",
     "请输入PID指令生成的子程序名称"},
    {11, "Name of \"parameter setting subprogram\" is invalid, please input again",
     "\"参数设置子程序\"名称无效，请重新输入"},
    {12,
     "\"Parameter setting subprogram\" and \"executign subprogram\" cannot share the same name, "
     "please input again",
     "\"参数设置子程序\"与\"执行子程序\"不能同名，请重新输入"},
    {13, "Subprogram \"%s\" has existed in the current project, please input again",
     "当前工程中已存在子程序\"%s\"，请重新输入"},
    {15,
     "\"Output variation alarm\" and \"upper and lower limit of output value\" cannot be enabled "
     "simultaneously",
     "\"输出变化量报警\"与\"输出值上下限\"不能同时有效"},
    {16, "Range of \"target value address\" setting must be between [%d ~%d] and [%d~%d]",
     "\"目标值地址\"的设置范围必须在[%d ~%d]和[%d~%d]之间"},
    {17,
     "Range of \"input sampling value address\" setting must be betweem [%d ~%d] and [%d~%d]",
     "\"输入采样值地址\"的设置范围必须在[%d ~%d]和[%d~%d]之间"},
    {18, "\"Output value address\" range must be between [%d ~%d]and [%d ~%d]",
     "\"输出值地址\"的范围必须在[%d ~%d]和[%d ~%d]之间"},
    {19,
     "//The POU is auto-generated from PID instruction wizard of Varnix Vuvovovir.\n"
     "//To enable the configuration in the program, user needs to execute the subprogram during "
     "each scanning cycle. Code in subprogram executes PID calculating, data are output according "
     "to %s subprogram settings and \n"
     "//other intermediate variable calculating.\n"
     "\n"
     "//Note: Please confirm whether the initialization parameters have been set before calling "
     "the subprogram.\n"
     "\n",
     "//本子程序由Varnix Vuvovovir的PID指令向导自动生成。\n"
     "//要在程序中使配置生效，用户须在每个扫描周期执行本子程序。子程序中的代码执行PID运算，数据按%s"
     "子程序的设置及\n"
     "//其他中间变量的运算输出。\n"
     "\n"
     "//注意：调用本子程序前请确认初始化参数已设置。\n"
     "\n"},
    {20, "Range of \"target value address\" setting must be between [%d~%d]",
     "\"目标值地址\"的设置范围必须在[%d~%d]之间"},
    {21, "Range of \"input sampling value address\" setting must be between [%d ~%d]",
     "\"输入采样值地址\"的设置范围必须在[%d ~%d]之间"},
    {22, "\"Start address of parameter area\" range must be between  [%d ~%d]",
     "\"参数区起始地址\"的范围必须在[%d ~%d]之间"},
    {23, "\"Output value address\" range must be between between [%d ~%d]",
     "\"输出值地址\"的范围必须在[%d ~%d]之间"},
    {24, "MOV %d D%d", "MOV %d D%d"},
    {25, "PID D%d D%d D%d D%d", "PID D%d D%d D%d D%d"},
    {26, "                //PID instruction generated formula of subprogram PID S1 S2 S3 D",
     "                //子程序生成的PID指令格式 PID S1 S2 S3 D"},
    {27,
     "//The POU is auto-generated from PID instruction wizard of Varnix Vuvovovir.\n"
     "//To enable the configuration in the program, user needs to call the subprogram after "
     "enabling user program.The code configures the initialization parameters of PID "
     "instruction. If you need to learn the details about parameters initialization of PID "
     "instructions,\n"
     "//Please read user manual.\n"
     "\n"
     "//Note: The subprogram should be executed once when starting up, if setting parameters need "
     "to be called again when any change happens.\n"
     "\n",
     "//本子程序由Varnix Vuvovovir的PID指令向导自动生成。\n"
     "//要在程序中使配置生效，请在用户程序启动后调用本子程序。本段代码配置PID指令的初始化参数，详细"
     "说明\n"
     "//请参阅用户手册。\n"
     "\n"
     "//注意：本子程序在启动时执行一次；参数设置有任何改变时需再次调用。\n"
     "\n"},
    {28, "                //Set Target Value", "                //设定目标值"},
    {29,
     "                //Sampling Time (Ts) range is 1~32767(ms), time value shorter than "
     "calculating cycle cannot be accepted",
     "                //采样时间(Ts)范围为1~32767(ms)，短于运算周期的时间值不被接受"},
    {30, "                //Input filter constant(α) range is 0~99[%], no filter when it is 0",
     "                //输入滤波常数(α)范围为0~99[%]，为0时无滤波"},
    {31, "                //Proportional gain (Kp) range 1~32767[%]",
     "                //比例增益(Kp)范围为1~32767[%]"},
    {33,
     "                //Integral Time (TI) range is 0~32767(*100ms),handled as ∞(no intergral) "
     "when it is 0",
     "                //积分时间(TI)范围为0~32767(*100ms)，为0时作为∞(无积分)处理"},
    {34,
     "                //Differential gain (KD) range is 0~100[%], no differential gain when it "
     "is 0",
     "                //微分增益(KD)范围为0~100[%]，为0时无微分增益"},
    {35,
     "                //Differential time(TD) range is 0~32767(×10ms),no differential opertion "
     "when it is 0",
     "                //微分时间(TD)范围为0~32767(×10ms)，为0时无微分运算"},
    {36, "                //Alarm setting value for input variation (Plus) is 0~32767",
     "                //输入变化量报警设定值(增侧)为0~32767"},
    {37, "                //Alarm setting value for input variation (Minus) is 0~32767",
     "                //输入变化量报警设定值(减侧)为0~32767"},
    {38, "                //Alarm setting value for output variation (Plus) is 0~32767",
     "                //输出变化量报警设定值(增侧)为0~32767"},
    {39, "                //Alarm setting value for output variation (Minus) is 0~32767",
     "                //输出变化量报警设定值(减侧)为0~32767"},
    {40, "                //Output upper limit set value is -32768~32767",
     "                //输出上限设定值为-32768~32767"},
    {41, "                //Output lower setting value is -32768~32767",
     "                //输出下限设定值为-32768~32767"},
    {42, "                //Alarm is invalid", "                //报警无效"},
    {43, "                //Action Direction", "                //动作方向"},
    {44, "Initialize subprogram \"%s\"", "初始化子程序\"%s\""},
    {45, "subprogram \"%s\"", "子程序\"%s\""},
    {32, "Name of \"executing subprogram\" is invalid, please input again",
     "\"执行子程序\"名称无效，请重新输入"},
    {10001, "Start address of PID parameter area (S3)", "PID参数区起始地址(S3)"},
    {10002, "Address of PID set target value (S1)", "PID设定目标值地址(S1)"},
    {10003, "Address of PID input sampling value (S2)", "PID输入采样值地址(S2)"},
    {10004, "Address of PID output value (D)", "PID输出值地址(D)"},
    {10005, "Target value", "目标值"},
    {10006, "Sampling time (ms)", "采样时间(ms)"},
    {10007, "Action", "动作方向"},
    {10008, "Input variation alarm", "输入变化量报警"},
    {10009, "Output variation alarm", "输出变化量报警"},
    {10010, "Set upper/lower limit of output value", "设置输出值上下限"},
    {10011, "Forward Action", "正动作"},
    {10012, "Backward Action", "逆动作"},
    {10013, "Invalid", "无效"},
    {10014, "Valid", "有效"},
    {10015, "Plus value", "增侧值"},
    {10016, "Minus Value", "减侧值"},
    {10017, "Alarm value of output variation (Plus)", "输出变化量报警值(增侧)"},
    {10018, "Upper value of output", "输出上限值"},
    {10019, "Alarm value of output variation (Minus)", "输出变化量报警值(减侧)"},
    {10020, "Lower value of output", "输出下限值"},
    {10021, "Filter Constant (a)", "滤波常数(a)"},
    {10022, "Proportional Gain (Kp)", "比例增益(Kp)"},
    {10023, "Intergral Time (TI)", "积分时间(TI)"},
    {10024, "Differential Gain (KD)", "微分增益(KD)"},
    {10025, "Differential Time (TD)", "微分时间(TD)"},
    {10026, "Parameter setting subprogram:", "参数设置子程序:"},
    {10027, "Executing subprogram:", "执行子程序:"},
    {10028, "Please enter a number between %d and %d.", "请输入%d到%d之间的数。"},
    {10029, "PID Instruction Wizard", "PID指令向导"},
    {10030, "Previous", "上一步"},
    {10031, "Cancel", "取消"},
    {10032, "Address", "地址"},
    {10033, "The wizard will generate:", "向导将生成:"},
};

}  // namespace

// Passes the whole table to the shared lookup, so a new text needs only a row with an unused id.
// The rows are not in id order (32 stands after 45), so nothing may count on sorted ids. Example:
// id 25 filled with S1 = 20, S2 = 21, S3 = 0 and D = 22 becomes "PID D20 D21 D0 D22". Range
// refusals come in pairs: 16, 17 and 18 name the addresses on both sides of the parameter area,
// while 20, 21 and 23 name a single range, for an area that touches one end of the D range.
wxString g_fPIDText(int id, int language) { return g_fWizardText(kTexts, id, language); }

// Asks for the process language at each call and stores nothing; strings already handed out keep
// the language they were fetched in. Code that must write in one given language, whatever the
// interface shows, uses the two-argument form. The tests compare texts character by character,
// blanks included, so rewording a row means changing the expected strings with it.
wxString g_fPIDText(int id) { return g_fPIDText(id, g_fProcessInterfaceLanguage()); }
