// The captions of the arch program's input dialogs, character for character as the program
// shows them (some carry trailing blanks, Cyrillic letters among Latin ones, doubled blanks).
#pragma once
#include "common/dialogs/dialog_texts.h"

namespace arch_texts {

// Supplies the wording that the three arch dialog builders put on their labels, radio buttons and
// push buttons, with the captions common to other programs taken over from dialog_texts. A pair of
// tildes encloses the hot-key letter, in Turbo Vision's notation. The builders join some of these
// texts with each other or with a centring prefix, so blanks at either end shape the finished
// line. Positions and widths are fixed in the builders' rectangles, so a longer caption has to be
// checked against its rectangle there.
inline constexpr const char* kArchDialogTitle = dialog_texts::kInputTitle;
using dialog_texts::kGroupLabel;
inline constexpr const char* kSurnameLabel = "Фамилия: ";
// The geometry dialog lists the five shapes in this order, and the chosen button's position is
// what its record stores.
inline constexpr const char* kShapeParabola = "~П~арабола";
inline constexpr const char* kShapeCircle = "~О~кружность";
inline constexpr const char* kShapeEllipse = "~Э~ллипс";
inline constexpr const char* kShapeSinusoid = "~С~инусоида";
inline constexpr const char* kShapeCatenary = "~Ц~епная линия";
inline constexpr const char* kShapeCaption = "ОЧЕРТАНИЕ АРКИ:";
// Listed before kYes wherever the two are paired, so 0 stands for no and 1 for yes; the load count
// dialog relies on this when it tests Tie() == 1 and Symmetry() == 0.
inline constexpr const char* kNo = "~Н~ет";
inline constexpr const char* kYes = "~Е~сть";
inline constexpr const char* kTieCaption = "ЗАТЯЖКА:";
inline constexpr const char* kSymmetryCaption = "СИММЕТРИЯ:";
// Listed first, so choice 0 means different levels, and that choice makes the second dialog ask
// for the right support's ordinate.
inline constexpr const char* kLevelsDifferent = "~Р~азных уровнях";
inline constexpr const char* kLevelsOne = "~О~дном уровне";
inline constexpr const char* kLevelsCaption = "РАСПОЛОЖЕНИЕ ОПОР АРКИ НА:";
inline constexpr const char* kAxisNo = "~Н~ет ";
inline constexpr const char* kAxisYes = "~Д~а";
inline constexpr const char* kAxisCaption = "ОСЬ ПРАВОЙ ШАРНИРНО ПОДВИЖНОЙ ОПОРЫ ВЕРТИКАЛЬНАЯ: ";
// The axis answer has an effect on the second dialog only together with a tie: without one, the
// angle field stays hidden whatever is chosen.
inline constexpr const char* kAxisNote = "(для арки с затяжкой!)";
inline constexpr const char* kSpanLabel = "ДЛИНА ПРОЛЕТА АРКИ L(м)";
inline constexpr const char* kRiseLabel = "СТРЕЛА ПОДЪЕМА (ордината вершины арки) FC";
inline constexpr const char* kStepLabel = "ШАГ РАСЧЕТНЫХ СЕЧЕНИЙ DX ";
using dialog_texts::kCancelButton;
using dialog_texts::kContinueButton;
inline constexpr const char* kLoadCaption = "Нагрузка";
inline constexpr const char* kForceCountLabel = "ЧИСЛО СОСРЕДОТОЧЕННЫХ СИЛ NF= ";
inline constexpr const char* kMomentCountLabel = "ЧИСЛО СОСРЕДОТОЧЕННЫХ МОМЕНТОВ NМ= ";
inline constexpr const char* kUniformCountLabel = "ЧИСЛО РАВНОМЕРНО РАСПРЕДЕЛЕННЫХ НАГРУЗОК NQ= ";
inline constexpr const char* kTriangleCountLabel =
    "ЧИСЛО ТРЕУГОЛЬНЫХ РАСПРЕДЕЛЕННЫХ НАГРУЗОК NQТ= ";
// Sets off the support, key hinge and angle fields in the second dialog; the tie fields have
// kTieHeading in its place.
inline constexpr const char* kDashes = " ----------------------------";
inline constexpr const char* kSupportLabel = "ОРДИНАТА ПРАВОЙ ОПОРЫ YB= ";
inline constexpr const char* kTieHeading = " Затяжка";
inline constexpr const char* kTieLeftLabel = "ОРДИНАТА ЛЕВОГО КОНЦА ЗАТЯЖКИ YD= ";
inline constexpr const char* kTieRightLabel = "ОРДИНАТА ПРАВОГО КОНЦА ЗАТЯЖКИ YК= ";
inline constexpr const char* kKeyHingeLabel = "КООРДИНАТА КЛЮЧЕВОГО ШАРНИРА ХС= ";
// First half of one sentence that runs on in kAngleLabel2; the two stand on consecutive rows and
// must be reworded together.
inline constexpr const char* kAngleLabel1 = "УГОЛ W (в град.) МЕЖДУ  ВЕРТИКАЛЬЮ  И";
inline constexpr const char* kAngleLabel2 = "ОСЬЮ  ПРАВОЙ ШАРНИРНО ПОДВИЖНОЙ ОПОРЫ ";
using dialog_texts::kBackButton;
inline constexpr const char* kTableTitle = "Данные о нагрузках";
inline constexpr const char* kTableLoadPrefix = "Нагрузка - ";
inline constexpr const char* kTitleForces = "СОСРЕДОТОЧЕННЫЕ СИЛЫ";
inline constexpr const char* kTitleMoments = "СОСРЕДОТОЧЕННЫЕ МОМЕНТЫ";
inline constexpr const char* kTitleUniform = "РАВНОМЕРНО РАСПРЕДЕЛЕННЫЕ ";
inline constexpr const char* kTitleTriangular = "ТРЕУГОЛЬНЫЕ РАСПРЕДЕЛЕННЫЕ";
inline constexpr const char* kSignDown = "(положительные - вниз)";
inline constexpr const char* kSignClockwise = "(положительные - по часовой стрелке)";
// Opens the first heading line of a load table, a single label joined from three texts, so its
// blanks set the columns. The coordinate heading starts after 23 characters in both layouts: 6 +
// 14 + 3 blanks for forces and moments, 6 + 15 + 2 blanks for distributed loads.
inline constexpr const char* kHeadNumber = "  N   ";
inline constexpr const char* kHeadValue = "  Значение    ";
inline constexpr const char* kHeadPoint = "   Координата точки";
inline constexpr const char* kHeadIntensity = "Интенсивность  ";
inline constexpr const char* kHeadStartEnd = "  Координата начала Координата конца";
inline constexpr const char* kHeadLoad = "        нагрузки      ";
inline constexpr const char* kHeadApplied = "приложения нагрузки";
inline constexpr const char* kHeadUniform = " равномерно распределенной нагрузки";
inline constexpr const char* kHeadTriangular = " треугольной распределенной нагрузки";
// Shares the hot key 2 with kTableContinueButton, which works because a page shows one of the two
// and never both.
inline constexpr const char* kTableSaveButton = "~2~ Сохранить";
inline constexpr const char* kTableContinueButton = "~2~ Продолжить";
inline constexpr const char* kTableBackButton = "~1~ Вернуться";

}  // namespace arch_texts
