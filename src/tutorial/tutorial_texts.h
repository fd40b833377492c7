// The texts of the dialog-window tutorial: captions, explanations, controls and the messages of
// its judging. In the texts character 3 at a line's start centres the line and character 13
// starts a new one; "\x03" is always closed off as a literal of its own, so that a digit after it
// cannot join the escape.
#pragma once

// clang-format off
namespace tutorial_text {

inline constexpr char kCaption[] = "ДИАЛОГОВОЕ ОКНО";

// --- the opening window ---
inline constexpr char kOpeningAbout[] =
    "\x03" "Это ДИАЛОГОВОЕ ОКНО.\r"
    "\x03" "Такие окна служат\r"
    "\x03" "для ввода исходных данных.\r"
    "\r"
    "\x03" "В левом верхнем углу рамки окна\r"
    "\x03" "есть кнопка закрытия [■].\r"
    "\x03" "Щелчок мышью по этой кнопке\r"
    "\x03" "закрывает окно.";
// RunDialogTutorial ignores the command the opening window returns, so any way of closing it leads
// on to the buttons lesson, as the last line invites.
inline constexpr char kOpeningEscape[] =
    "\x03" "Закрыть окно можно и клавишей <Esc>.\r"
    "\r"
    "\x03" "ВНИМАНИЕ! Если закрыть диалоговое окно\r"
    "\x03" "во время ввода данных, все данные,\r"
    "\x03" "набранные в этом окне, пропадут.\r"
    "\r"
    "\x03" "Закройте окно любым предложенным способом!";

// --- the buttons lesson ---
inline constexpr char kLessonTitle[] =
    "\x03" " ДИАЛОГОВЫЕ ОКНА - это средство\r"
    "\x03" "взаимодействия с пользователем. Они содержат\r"
    "\x03" "1. \"КНОПКИ УПРАВЛЕНИЯ\";  2. СТРОКИ (ПОЛЯ) ВВОДА; 3. КЛАСТЕРЫ.\r"
    "\x03" "    -----------------       -------------------     -------- ";
// This and the other explanatory paragraphs hold no character 13, so their line breaks depend on
// the width of the view that shows them.
inline constexpr char kButtonsWhat[] =
    "1. КНОПКА УПРАВЛЕНИЯ - это прямоугольник с надписью. Надпись называет команду, "
    "которую запускает нажатие кнопки.";
inline constexpr char kButtonsActive[] =
    "1.1. Команду можно выполнить, когда ее кнопка активна. Надпись активной кнопки "
    "написана белыми буквами.";
inline constexpr char kButtonsTab[] =
    "1.2. Если кнопок в окне несколько, активной делает другую кнопку клавиша <Tab>: "
    "каждое нажатие <Tab> передает активность следующей кнопке.";
inline constexpr char kButtonsPress[] =
    "Клавиша <Enter> нажимает активную кнопку. Щелчок мышью нажимает любую кнопку, "
    "и эта кнопка сразу становится активной.";
// The text relies on the first button being active when the window opens. RunButtonsLesson builds
// a new window for each attempt, so the starting state does not carry over from the last one.
inline constexpr char kButtonsTask[] =
    "ЗАДАНИЕ. Из двух кнопок внизу окна сейчас активна первая. Сделайте активной вторую "
    "кнопку любым из названных способов и нажмите ее.";
// The tildes enclose the shortcut character and are not displayed. This button yields cmOK, which
// JudgeButtons treats as the wrong answer.
inline constexpr char kFirstButton[] = " ~1~-я кнопка";
// Yields cmYes, the only command that ends the lesson.
inline constexpr char kSecondButton[] = " ~2~-я кнопка";

// --- the judging of the buttons lesson ---
inline constexpr char kRight[] = "Вы правильно выполнили заданную команду! ";
// The judging texts carry no centre mark or line break of their own; JudgeButtons adds both when
// it joins them into one message.
inline constexpr char kWrong[] = "Вы неверно выполнили заданную команду! ";
inline constexpr char kRepeat[] = "Повтовите еще раз!";
inline constexpr char kHint[] = " Aктивизация нужной кнопки - клавишей <Tab>, \"нажатие\" - <ENTER> или щелкнуть мышью по нужной кнопке.";
// Takes the place of kWrong for any command other than the two buttons, which is why it repeats
// that sentence before naming the closed window.
inline constexpr char kClosed[] = "Вы неверно выполнили заданную команду! Вы закрыли окно!";

// --- the input-line windows ---
inline constexpr char kHeading[] = "\x03" "2. СТРОКИ (ПОЛЯ) ВВОДА ДАННЫХ";
// The exercises refer to the input lines by these numbers, so the labels and the task texts have
// to change together.
inline constexpr char kLabel1[] = "1-е ПОЛЕ ВВОДА ";
inline constexpr char kLabel2[] = "2-е ПОЛЕ ВВОДА ";
inline constexpr char kLabel3[] = "3-е ПОЛЕ ВВОДА ";
// The longest of the three sample values. Hidden text and the marks at the line's ends can be
// practised only on a value wider than its input line.
inline constexpr char kSampleSentence[] = "Иванов Иван Иванович, студент группы 223. Строительный факультет.";
// The old value that kEditTaskNumber asks the student to replace with 25.7.
inline constexpr char kSecondLineValue[] = "0.00";
// Quoted literally in kEditTaskFile, so the two must stay the same.
inline constexpr char kThirdLineValue[] = "*.dat";
// In the input-line and clusters windows cmOK means going on; in the clusters window, the last
// one, that ends the tutorial.
inline constexpr char kGoOn[] = " ~1~ Продолжить";
// Answers with cmYes, which Next turns into the preceding step; from the first input-line window
// that is the buttons lesson.
inline constexpr char kGoBack[] = " ~2~ Вернуться";
// Asked when an input-line window is closed without either button. Yes ends the tutorial; any
// other answer shows the window again with its initial values. The clusters window closes without
// this question.
inline constexpr char kLeaveQuestion[] = "Вы хотите прервать знакомство с ДИАЛОГОВЫМИ ОКНАМИ?";

// The first window: moving between lines and within a line, scrolling.
inline constexpr char kLinesActive[] =
    "2.1. Активна (готова к вводу) та строка ввода, в которой находится курсор.";
inline constexpr char kLinesTab[] =
    "Клавиша <Tab> переводит курсор в следующую строку, <Shift+Tab> - в предыдущую. "
    "Можно и просто щелкнуть мышью по нужной строке.";
inline constexpr char kLinesCursor[] =
    "2.2. Внутри строки курсор передвигают клавишами со стрелками <-, -> или щелчком "
    "мыши в нужном месте строки.";
inline constexpr char kLinesHidden[] =
    "2.3. Если текст длиннее строки, часть его не видна. Об этом говорит треугольная "
    "метка у левого или правого конца строки.";
inline constexpr char kLinesScroll[] =
    "Скрытую часть текста показывают клавишами со стрелками или щелчком мыши по метке.";
// Practice only: RunInputLines looks at the closing command and never at what was typed.
inline constexpr char kLinesTask[] =
    "ЗАДАНИЕ. Потренируйтесь во всем этом на трех строках ввода этого окна.";

// The second window: deleting and replacing.
inline constexpr char kEditDelete[] =
    "2.4. Клавиша <Del> удаляет символ, на котором стоит курсор, а клавиша <BackSpace> - "
    "символ слева от курсора.";
inline constexpr char kEditReplace[] =
    "2.5. Чтобы заменить все содержимое строки, стирать его не нужно: если начать набор "
    "сразу после входа в строку, набранное заменит прежний текст. Но только пока курсор "
    "в строке не передвигали!";
// Depends on the rule just above: typing must start right after entering the line, before the
// cursor is moved, or the old value is not replaced.
inline constexpr char kEditTaskNumber[] =
    "ЗАДАНИЕ. Перейдите во 2-е поле ввода и сразу же наберите число 25.7: оно заменит "
    "прежнее значение.";
// The opposite case: the cursor has to be moved first, or typing would replace the whole text.
// Removing the asterisk leaves .dat, and typing alfa in front of it gives alfa.dat.
inline constexpr char kEditTaskFile[] =
    "В 3-м поле ввода превратите \"*.dat\" в имя файла alfa.dat, удалив только "
    "звездочку.";

// --- the clusters window ---
inline constexpr char kClustersWhat[] =
    "3. КЛАСТЕР позволяет выбрать режим работы или значения из нескольких предложенных "
    "вариантов.";
inline constexpr char kClustersKinds[] =
    "3.1. Кластер выглядит как прямоугольник со списком вариантов. Кластеры бывают двух "
    "видов:";
// Has no centre mark, unlike kCheckCaption, so this caption is not centred.
inline constexpr char kRadioCaption[] = "1) предложение АЛЬТЕРНАТИВНОГО выбора  (одного из  нескольких вариантов) ";
// Written as one literal, the escape would take in the digit: \x032 is the single character 2, so
// the text would look unchanged but lose its centring.
inline constexpr char kCheckCaption[] = "\x03" "2) предложение выбора ЛЮБОГО СОЧЕТАНИЯ вариантов";
// The shortcut letters of the six options in the two clusters are all different. Keep them so,
// because the clusters share one window.
inline constexpr char kScreen[] = "~Э~кран ";
inline constexpr char kPrinter[] = "~П~ринтер ";
inline constexpr char kFile[] = "~Ф~айл ";
// This option and the next two belong to the cluster where any combination may be marked; the
// three before them are alternatives.
inline constexpr char kForces[] = "~С~иловое (нагрузки)";
inline constexpr char kTemperatures[] = "~И~зменение температур";
inline constexpr char kKinematic[] = "~К~инематические ";
inline constexpr char kClustersMarks[] =
    "Точка (•) или крестик [X] отмечают выбранный вариант; у варианта, который не выбран, "
    "скобки пустые.";
inline constexpr char kClustersTab[] =
    "3.2. От одного кластера к другому переходят клавишами <Tab> и <Shift+Tab>.";
inline constexpr char kClustersKeys[] =
    "3.3. Стрелки передвигают точку в кластере первого вида и курсор в кластере второго "
    "вида; пробел ставит или снимает отметку [X].";
inline constexpr char kClustersMouse[] =
    "3.4. Щелчок мышью по любой кнопке любого кластера переходит к ней и меняет ее "
    "состояние.";
// The chosen options are not examined; RunClusters uses only the command that closed the window.
inline constexpr char kClustersTask[] =
    "ЗАДАНИЕ. Попробуйте все эти способы на двух кластерах этого окна.";

}  // namespace tutorial_text
// clang-format on
