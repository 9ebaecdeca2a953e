// CIF scripts of Schedule 5: the allocation of taxable income by jurisdiction and each
// province's and territory's tax, credits and net tax, every line read as its page holds it.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

void T2CIFT22025::CIF_S5_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "IncludeT2S5"));
}
void T2CIFT22025::CIF_S5_S5_S5_413_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5_413"));
}
void T2CIFT22025::CIF_S5_S5_S5_414_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line100report"));
}
void T2CIFT22025::CIF_S5_S5_S5_415_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line100report"));
}
void T2CIFT22025::CIF_S5_S5_S5_416_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5_416"));
}
void T2CIFT22025::CIF_S5_S5_S5_417_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line003"));
}
void T2CIFT22025::CIF_S5_S5_S5_418_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line008"));
}
void T2CIFT22025::CIF_S5_S5_S5_419_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line015"));
}
void T2CIFT22025::CIF_S5_S5_S5_420_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line023"));
}
void T2CIFT22025::CIF_S5_S5_S5_421_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line004"));
}
void T2CIFT22025::CIF_S5_S5_S5_422_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line009"));
}
void T2CIFT22025::CIF_S5_S5_S5_423_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line017"));
}
void T2CIFT22025::CIF_S5_S5_S5_424_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line025"));
}
void T2CIFT22025::CIF_S5_S5_S5_425_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line005"));
}
void T2CIFT22025::CIF_S5_S5_S5_426_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line011"));
}
void T2CIFT22025::CIF_S5_S5_S5_427_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line019"));
}
void T2CIFT22025::CIF_S5_S5_S5_428_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line026"));
}
void T2CIFT22025::CIF_S5_S5_S5_429_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line007"));
}
void T2CIFT22025::CIF_S5_S5_S5_430_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line013"));
}
void T2CIFT22025::CIF_S5_S5_S5_431_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line021"));
}
void T2CIFT22025::CIF_S5_S5_S5_432_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S5", "S5Line027"));
}
void T2CIFT22025::CIF_S5_S5_S5_433_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5_433"));
}
void T2CIFT22025::CIF_S5_S5_S5_434_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line103"));
}
void T2CIFT22025::CIF_S5_S5_S5_435_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line108"));
}
void T2CIFT22025::CIF_S5_S5_S5_436_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line115"));
}
void T2CIFT22025::CIF_S5_S5_S5_437_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line123"));
}
void T2CIFT22025::CIF_S5_S5_S5_438_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line129"));
}
void T2CIFT22025::CIF_S5_S5_S5_439_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line104"));
}
void T2CIFT22025::CIF_S5_S5_S5_440_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line109"));
}
void T2CIFT22025::CIF_S5_S5_S5_441_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line117"));
}
void T2CIFT22025::CIF_S5_S5_S5_442_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line125"));
}
void T2CIFT22025::CIF_S5_S5_S5_443_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line105"));
}
void T2CIFT22025::CIF_S5_S5_S5_444_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line111"));
}
void T2CIFT22025::CIF_S5_S5_S5_445_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line119"));
}
void T2CIFT22025::CIF_S5_S5_S5_446_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line126"));
}
void T2CIFT22025::CIF_S5_S5_S5_447_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line107"));
}
void T2CIFT22025::CIF_S5_S5_S5_448_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line113"));
}
void T2CIFT22025::CIF_S5_S5_S5_449_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line121"));
}
void T2CIFT22025::CIF_S5_S5_S5_450_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line127"));
}
void T2CIFT22025::CIF_S5_S5_S5_451_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5_451"));
}
void T2CIFT22025::CIF_S5_S5_S5_452_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line143"));
}
void T2CIFT22025::CIF_S5_S5_S5_453_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line144"));
}
void T2CIFT22025::CIF_S5_S5_S5_454_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line145"));
}
void T2CIFT22025::CIF_S5_S5_S5_455_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line147"));
}
void T2CIFT22025::CIF_S5_S5_S5_456_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line169"));
}
void T2CIFT22025::CIF_S5_S5_S5_457_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line148"));
}
void T2CIFT22025::CIF_S5_S5_S5_458_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line149"));
}
void T2CIFT22025::CIF_S5_S5_S5_459_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line151"));
}
void T2CIFT22025::CIF_S5_S5_S5_460_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line153"));
}
void T2CIFT22025::CIF_S5_S5_S5_461_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line155"));
}
void T2CIFT22025::CIF_S5_S5_S5_462_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line157"));
}
void T2CIFT22025::CIF_S5_S5_S5_463_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line159"));
}
void T2CIFT22025::CIF_S5_S5_S5_464_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line161"));
}
void T2CIFT22025::CIF_S5_S5_S5_465_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line163"));
}
void T2CIFT22025::CIF_S5_S5_S5_466_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line165"));
}
void T2CIFT22025::CIF_S5_S5_S5_467_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line166"));
}
void T2CIFT22025::CIF_S5_S5_S5_468_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line167"));
}
void T2CIFT22025::CIF_S5_S5_S5_469_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5_469"));
}
void T2CIFT22025::CIF_S5_S5_S5_470_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5", "S5Line255"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line200"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line205_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line205"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line500_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line500"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line891_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line891"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line501_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line501"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line504_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line504"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line505_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line505"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line507_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line507"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line506_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line506"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line508_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line508"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line523_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line523"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line526_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line526"));
}
void T2CIFT22025::CIF_S5_S5_2_S5_2_19_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5_2_19"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line520_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line520"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line521_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line521"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line821_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S5_2", "S5Line821"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line522_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line522"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line840_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S5_2", "S5Line840"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line524_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line524"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line842_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S5_2", "S5Line842"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line209_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line209"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line210"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line528_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line528"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line530_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line530"));
}
void T2CIFT22025::CIF_S5_S5_2_S5Line214_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_2", "S5Line214"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line215_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line215"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line220"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line221_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line221"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line550_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line550"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line893_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line893"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line570_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "NSFoodBank"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line554_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line554"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line556_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line556"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line834_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S5_3", "S5Line834"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line566_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line566"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line567_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line567"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line568_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line568"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line841_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S5_3", "S5Line841"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line838_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S5_3", "S5Line838"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line569_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line569"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line839_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S5_3", "S5Line839"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line224_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line224"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line225_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line225"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line573_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line573"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line576_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line576"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line578_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line578"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line597_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line597"));
}
void T2CIFT22025::CIF_S5_S5_3_S5Line229_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_3", "S5Line229"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line270_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line270"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line402_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line402"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line276_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line276"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line277_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line277"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line281_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line281"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line406_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line406"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line408_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line408"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line415_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line415"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line416_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line416"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line418_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line418"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line278_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line278"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line450_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line450"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line452_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line452"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line466_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line466"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line468_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line468"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line470_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line470"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line472_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line472"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line474_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line474"));
}
void T2CIFT22025::CIF_S5_S5_4_S5Line290_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_4", "S5Line290"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line230_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line230"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line601_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line601"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line602_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line602"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line605_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line605"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line606_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line606"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line607_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line607"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line608_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line608"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line609_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "s5_5_Line609"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line611_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line611"));
}
void T2CIFT22025::CIF_S5_S5_5_S5_5_12_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5_5_12"));
}
void T2CIFT22025::CIF_S5_S5_5_S5_5_13_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5_5_13"));
}
void T2CIFT22025::CIF_S5_S5_5_S5_5_14_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5_5_14"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line619_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line619"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line620_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line620"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line621_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line621"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line622_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line622"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line324_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line324"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line327_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line327"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line328_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line328"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line329_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line329"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line887_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S5_5", "S5Line887"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line234_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line234"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line235_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line235"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line624_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line624"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line890_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line890"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line625_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line625"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line626_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line626"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line631_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line631"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line641_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line641"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line644_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line644"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line645_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line645"));
}
void T2CIFT22025::CIF_S5_S5_5_S5Line239_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_5", "S5Line239"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line240"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line241_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line241"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line650_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line650"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line651_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line651"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line683_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "BCFarmerFood"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line656_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line656"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line880_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line880"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line883_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line883"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line881_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line881"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line882_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S5_6", "S5Line882"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line659_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line659"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line670_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line670"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line671_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line671"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line672_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line672"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line673_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line673"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line674_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line674"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line665_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line665"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line886_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line886"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line679_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line679"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line680_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line680"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line681_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line681"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line685_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line685"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line884_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S5_6", "S5Line884"));
}
void T2CIFT22025::CIF_S5_S5_6_S5Line244_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_6", "S5Line244"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line245_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line245"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line675_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line675"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line897_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line897"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line676_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line676"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line677_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line677"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line698_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line698"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line699_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line699"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line696_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line696"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line249_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line249"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line250_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line250"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line700_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line700"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line898_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line898"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line701_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line701"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line254_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line254"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line260_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line260"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line725_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line725"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line899_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line899"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line730_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line730"));
}
void T2CIFT22025::CIF_S5_S5_7_S5Line264_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S5_7", "S5Line264"));
}
