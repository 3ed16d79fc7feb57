<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="tabMetronome">
        <source>Fixed Tempo</source>
        <extracomment>Name of the first tab.</extracomment>
        <translation>Постоянный темп</translation>
    </message>
    <message id="tabPractice">
        <source>Tempo Trainer</source>
        <extracomment>Name of the second tab.</extracomment>
        <translation>Тренировка темпа</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>Завершить тренировку темпа?</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>При переключении вкладки текущая тренировка темпа завершится, а прогресс этой сессии будет сброшен. Продолжить?</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>Завершить и перейти</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>Продолжить тренировку</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>Пауза · нажмите «Продолжить», чтобы начать новый такт</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>Звуковой выход не найден: проверьте звуковой сервер или звуковую карту и перезапустите Pulvano.</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>Пробел: старт/стоп · Esc: стоп · ↑↓: BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>Размер и дробление</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>Размер</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>Сбросить: 4/4 · четверти</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>Акценты долей</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>Сбросить все</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>Свинг</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>Ровный</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>Лёгкий</translation>
    </message>
    <message id="grooveSwingHard">
        <source>Hard</source>
        <translation>Сильный</translation>
    </message>
    <message id="grooveSwingShuffle">
        <source>Shuffle</source>
        <translation>Шаффл</translation>
    </message>
    <message id="swingAutoEighthHint">
        <source>Turns on at eighth notes — restored when off</source>
        <translation>Включает восьмые — при выключении прежнее дробление вернётся</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>Свинг включён: дробление только восьмыми / шестнадцатыми</translation>
    </message>
    <message id="subQuarter">
        <source>Quarter notes</source>
        <translation>Четверти</translation>
    </message>
    <message id="subEighth">
        <source>Eighth notes</source>
        <translation>Восьмые</translation>
    </message>
    <message id="subTriplet">
        <source>Triplets</source>
        <translation>Триоли</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>Шестнадцатые</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>Квинтоли</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>Секстоли</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>Септоли</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>Тридцать вторые</translation>
    </message>
    <message id="accentBeat">
        <source>Downbeat</source>
        <translation>Сильная доля</translation>
    </message>
    <message id="normalBeat">
        <source>Weak beats</source>
        <translation>Слабые доли</translation>
    </message>
    <message id="subdivisionVoice">
        <source>Subdivision</source>
        <extracomment>The click voice that plays the subdivisions between beats; also the heading of the subdivision wheel.</extracomment>
        <translation>Дробление</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>Дробление</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>Без звука</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>Общая</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>Громкость по голосам (до нуля = без звука)</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>Звуки щелчков</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>Высокий сигнал</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>Средний сигнал</translation>
    </message>
    <message id="timbreBeepLow">
        <source>Low beep</source>
        <translation>Низкий сигнал</translation>
    </message>
    <message id="timbreWood">
        <source>Woodblock</source>
        <translation>Вудблок</translation>
    </message>
    <message id="timbreTick">
        <source>Tick</source>
        <translation>Тик</translation>
    </message>
    <message id="tooltipOptions">
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>Параметры</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>Вспышка на долю</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>LED-свечение вспыхивает в такт (по умолчанию на каждую долю, ярче всего на сильную)</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>Вспышка только на сильную долю</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>Выкл. = вспышка на каждую долю (ярче всего на сильную)</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>Отсчёт</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>Один такт отсчёта в целевом темпе перед стартом, сменой скорости или продолжением</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>Продолжать щелчки после окончания</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>Когда время выйдет — только уведомление: финальный темп звучит, пока вы его не остановите</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>Как в системе</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>Параметры заблокированы во время тренировки темпа</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>Пусто</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>Сохранить сюда текущие настройки</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>Перезаписать текущими настройками</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot. Must be exactly the toolkit's own word on its delete buttons (Qt's translation of "Delete"): de Löschen, es Borrar, fr Supprimer, it Elimina, ja 削除, ko 삭제, pt Excluir, ru Удалить, zh 删除, zh_Hant 刪除; Indonesian, which Qt does not translate: Hapus.</extracomment>
        <translation>Удалить</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message id="smoothnessLabel">
        <source>Smoothness</source>
        <translation>Плавность</translation>
    </message>
    <message id="smoothnessSmooth">
        <source>Smooth</source>
        <translation>Плавно</translation>
    </message>
    <message id="smoothnessMedium">
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>Ступенчато</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>Начать тренировку</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>Отсчёт — старт после этого такта</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>Готово · держим финальный темп</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>Цель тренировки достигнута!</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>Метроном продолжает играть в финальном темпе — остановите его, когда захотите.</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>Время занятий</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>Эта неделя</translation>
    </message>
    <message id="statsMonth">
        <source>This month</source>
        <translation>Этот месяц</translation>
    </message>
    <message id="statsSession">
        <source>This session</source>
        <translation>Эта сессия</translation>
    </message>
    <message id="statsStreakLabel">
        <source>Streak</source>
        <translation>Серия</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>В среднем за день</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>Дней занятий</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>Всего за год</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
    <message id="statsPeriodYear">
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message id="statsPeriodMonth">
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message id="statsPeriodWeek">
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message id="statsHint">
        <source>Counts while the app is open; pauses by itself after 88.8 minutes with no activity.</source>
        <translation>Считает, пока приложение открыто; само встаёт на паузу после 88,8 минуты без активности.</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>Всё ещё занимаетесь?</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>Вы ещё здесь? Нет активности уже 88,8 минуты — сейчас поставлю таймер занятий на паузу.</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>Я здесь</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>Отлично!</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>Невероятно!</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>Вы в ударе!</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>Продолжить</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>Гитара</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>Бас</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>Укулеле</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>Струны</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>Строй</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message id="tuningHalfStepDown">
        <source>Half step down</source>
        <translation>На полтона ниже</translation>
    </message>
    <message id="tuningWholeStepDown">
        <source>Whole step down</source>
        <translation>На тон ниже</translation>
    </message>
    <message id="tunerRefPitch">
        <source>Pitch (A4)</source>
        <translation>Камертон (A4)</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>Нажмите на струну, чтобы услышать эталонный звук — он повторяется каждые 3,5 секунды; нажмите ещё раз, чтобы остановить.</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>Программная настройка никогда не бывает идеальной — доверяйте своему слуху.</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>Тюнер</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>Слушать</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>Сыграйте на струне</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>Микрофон не найден</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>Не удалось открыть микрофон</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>Микрофон перестал передавать звук</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>Мини-окно</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>Восстановить окно</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n час занятий за сессию — так держать!</numerusform>
            <numerusform>%n часа занятий за сессию — вас не остановить!</numerusform>
            <numerusform>%n часов занятий за сессию — вас не остановить!</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Как там пальцы? Уже %n час — вы настроены серьёзно!</numerusform>
            <numerusform>Как там пальцы? Уже %n часа — вы настроены серьёзно!</numerusform>
            <numerusform>Как там пальцы? Уже %n часов — вы настроены серьёзно!</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Струны дымятся — позади %n час!</numerusform>
            <numerusform>Струны дымятся — позади %n часа!</numerusform>
            <numerusform>Струны дымятся — позади %n часов!</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Где-то одна группа уже начала нервничать. %n час!</numerusform>
            <numerusform>Где-то одна группа уже начала нервничать. %n часа!</numerusform>
            <numerusform>Где-то одна группа уже начала нервничать. %n часов!</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Мышечная память тихо прокачалась. %n полноценный час!</numerusform>
            <numerusform>Мышечная память тихо прокачалась. %n полноценных часа!</numerusform>
            <numerusform>Мышечная память тихо прокачалась. %n полноценных часов!</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Профи — это просто те, кто превратил %n час занятий в привычку.</numerusform>
            <numerusform>Профи — это просто те, кто превратил %n часа занятий в привычку.</numerusform>
            <numerusform>Профи — это просто те, кто превратил %n часов занятий в привычку.</numerusform>
        </translation>
    </message>
    <message id="statsStreakDays" numerus="yes">
        <source>%n days</source>
        <extracomment>%n = number of days (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message id="planSummary">
        <source>+%1 BPM per stage, %2 stages, about %3 total. Each speed change is preceded by a one-measure count-in at the new tempo (not counted in the duration).</source>
        <extracomment>%1 = BPM added per stage (integer), %2 = number of stages (integer), %3 = total duration as minutes:seconds (e.g. "5:04").</extracomment>
        <translation>+%1 BPM за этап, этапов: %2, всего около %3. Перед каждой сменой скорости звучит однотактовый отсчёт в новом темпе (в длительность не входит).</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>Этап %1/%2 · осталось %3</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>+%1 BPM за этап</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>Струн: %1</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Руководство пользователя</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>Что делает каждый элемент управления.</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Горячие клавиши</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>Пробел = старт / стоп на вкладке «Постоянный темп» или старт / пауза на вкладке «Тренировка темпа»; Esc = остановить и завершить текущую сессию.</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1 (только на вкладке «Постоянный темп»).</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>В мини-окне Пробел — это Старт / Стоп для «Постоянного темпа» и Старт / Пауза для «Тренировки темпа»; Esc останавливает, а колесо мыши меняет постоянный темп на ±1 BPM.</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>В диалогах и вспомогательных страницах Esc отменяет и закрывает без сохранения. Там, где есть OK или «Подтвердить», Enter подтверждает и сохраняет.</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Колесо BPM</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>Колесо управляется </translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>перетаскиванием вверх и вниз</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation> — его </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>не вращают</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>. Тяните вверх, чтобы ускорить, вниз — чтобы замедлить (маленькие стрелки на диске показывают направление).</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>Чем медленнее движение, тем точнее (примерно 7 px = 1 BPM); кольцо делений поворачивается вместе с вами, как настоящее колесо.</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>Наведите курсор и прокрутите колесо мыши для точной подстройки на ±1.</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>Кнопки − / ＋ меняют темп на 1; диапазон 20–400 BPM.</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAP-темп</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>«TAP Tempo»: отстучите несколько раз в такт — и BPM будет вычислен сам.</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>«Постоянный темп» использует Старт / Стоп и не имеет паузы. «Тренировка темпа» использует Старт / Пауза, а маленькая кнопка справа служит кнопкой Стоп. Если отсчёт включён, продолжение начинается с одного подготовительного такта.</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>Проведите по горизонтали или нажмите на вкладку, чтобы переключиться. «Постоянный темп» останавливается и переключается сразу. Во время активной тренировки темпа звук встаёт на паузу и запрашивается подтверждение: «Завершить и перейти» сбрасывает сессию; «Продолжить тренировку» возвращает к ней с однотактовым отсчётом. Нижняя панель остаётся на месте, а её единственная кнопка «Пресеты» следует за выбранной вкладкой.</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Кольцо долей</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>Сегментное кольцо вокруг диска = доли текущего такта; они загораются по очереди по мере звучания.</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>Сегмент сильной доли (доля 1) слегка светится даже в покое и вспыхивает ярко-белым в момент удара — здесь начинается такт.</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>Всё кольцо стало оранжевым = отсчёт или предупреждение о последнем такте во время тренировки темпа.</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>Во время игры свечение примерно вдвое ярче и мягко «дышит»; каждая доля вызывает вспышку, сильная — самую яркую.</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Нижняя панель быстрого доступа</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>Громкость 🔊: общий ползунок плюс по одному на каждый голос — сильная доля, слабые доли, дробление. Уведите голос в ноль, чтобы заглушить его: например, заглушите слабые доли, чтобы тренироваться с пропуском долей (считайте про себя, держите руки ровно).</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>Размер: одна кнопка объединяет размер, дробление, свинг и акценты долей — на ней показан текущий размер (бирюзовым, когда включён свинг). Сверху вниз на панели: переключатель свинга, точки акцентов долей и двойное колесо (слева = 15 размеров от 2/4 до 12/8, справа = 8 длительностей).</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>Пресеты: единственная кнопка следует за выбранной вкладкой и открывает 5 независимых ячеек для «Постоянного темпа» или «Тренировки темпа» — сохраните, перезапишите или удалите текущие настройки.</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>Во время тренировки всё, что нельзя менять по ходу плана, отмечено маленьким замком; громкость и звуки остаются доступными.</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Грув</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>Свинг находится вверху панели «Размер»: включите его и выставьте 50–75% — 66,7% соответствует классическому шаффлу. Ему нужно дробление ×2 / ×4; если включить его при другом дроблении, автоматически выбираются восьмые (при выключении прежнее вернётся), а пока свинг включён, дробление ограничено восьмыми/шестнадцатыми. Сами доли всегда остаются на сетке.</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>Акценты долей тоже задаются на панели «Размер»: нажимайте на точку доли, чтобы переключать акцент / вторичный / обычный / без звука (заглушённая доля помечена X). Это отражается на кольце долей и сохраняется в пресетах; изменения применяются сразу, даже во время игры.</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>Тюнер</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>Откройте полноэкранный тюнер кнопкой в правом нижнем углу. Выберите инструмент (гитара / бас / укулеле), число струн и строй, затем нажмите на струну; звук повторяется каждые 3,5 секунды.</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>Открытие тюнера останавливает «Постоянный темп» или ставит на паузу активную «Тренировку темпа». X сохраняет выбор в тюнере; Esc возвращает выбор, сделанный до открытия. При закрытии эталонный звук смолкает, а метроном нужно запустить заново вручную. Частоту A4 можно выбрать в диапазоне 432–446 Гц. Микрофон не используется.</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Вкладка «Тренировка темпа»</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>Задайте длительность, затем нажмите кнопку диапазона (например, «60 – 80»), чтобы выбрать начальный и целевой BPM на двух колёсах рядом; темп будет автоматически расти по этапам от медленного к быстрому.</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>Плавность: ближе к «Плавно» каждый этап добавляет меньше (вплоть до +1 BPM), а этапов больше; ближе к «Ступенчато» скачки крупнее. Строка сводки всегда показывает итоговый план.</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>Во время тренировки внутреннее кольцо заполняется по часовой стрелке по мере общего прогресса, а строка этапа ведёт обратный отсчёт тактов (например, этап 2/8 · осталось 5); на последнем такте этапа кольцо становится оранжевым.</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>Каждая смена скорости добавляет однотактовый отсчёт: большая цифра мигает в новом темпе (вспышки = доли), затем новая скорость начинается без паузы.</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>Громкость и звуки щелчков можно менять во время тренировки — изменения вступают в силу со следующего такта; размер, дробление и сам план заблокированы до её завершения.</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>Когда время тренировки истекает, по умолчанию она не останавливается: появляется уведомление о завершении (закроется само через 5 с), а метроном держит финальный темп, пока вы его не остановите; выключите «Продолжать щелчки после окончания» в ☰, чтобы остановка была точно по времени.</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Таймер занятий</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>Считает, пока приложение открыто — ничего нажимать не нужно. После 88,8 минуты без активности спрашивает, здесь ли вы; если не ответить, время простоя вычитается, а таймер встаёт на паузу до вашего следующего действия.</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>Нажмите на плашку времени в левом нижнем углу, чтобы увидеть сводку, затем откройте «Подробнее» и переключайтесь между Год / Месяц / Неделя. «Год» показывает среднее за день по неделям, «Месяц» — каждый день, а «Неделя» отмечает самый длинный день с точным временем; будущие даты не учитываются никогда. История занятий сохраняется после «Сбросить настройки».</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Панель параметров (☰ справа вверху)</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>Звуки щелчков: выберите тембр для каждого голоса — сильная доля, слабые доли, дробление (высокий/средний/низкий сигнал, вудблок, тик). Выбранный звук сразу прослушивается, даже во время игры.</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>Вспышка на долю: свечение диска вспыхивает в такт — на каждую долю, ярче всего на сильную, или включите «Вспышка только на сильную долю» (по умолчанию выкл.). Удобно следить глазами в шумных помещениях.</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>Отсчёт: один такт в целевом темпе перед стартом или сменой скорости (по умолчанию вкл.).</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>«Сбросить настройки» восстанавливает настройки метронома и очищает пресеты. История занятий и выбор в тюнере сохраняются; во время активной «Тренировки темпа» сброс недоступен.</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>Язык: 12 языков; по умолчанию — как в системе, если не выбрать другой.</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Возможности для ПК</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 закрепляет окно поверх всех остальных.</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>Кнопка «картинка в картинке» сворачивает приложение на месте в безрамочный виджет 360 × 150 поверх всех окон. В «Постоянном темпе» есть Старт / Стоп, в «Тренировке темпа» — Старт / Пауза / Стоп. Перетаскивайте виджет за любое место, колесом мыши меняйте постоянный темп на ±1 BPM, а кнопка ⤢ вернёт исходный размер и положение окна.</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Автосохранение настроек</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM, размер, дробление, звуки, переключатели, громкость и настройки тренировки сохраняются автоматически и восстанавливаются при следующем запуске.</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>О программе</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>Официальный сайт — новые версии и установщики для всех платформ:</translation>
    </message>
</context>
</TS>
