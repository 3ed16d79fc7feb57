<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="tabMetronome">
        <source>Fixed Tempo</source>
        <extracomment>Name of the first tab.</extracomment>
        <translation>固定速度</translation>
    </message>
    <message id="tabPractice">
        <source>Tempo Trainer</source>
        <extracomment>Name of the second tab.</extracomment>
        <translation>变速训练</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>结束变速训练？</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>切换标签页将结束当前的变速训练，并重置本次进度。确定要继续吗？</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>结束并切换</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>继续训练</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>已暂停 · 点击“继续”从新的小节开始</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>未找到声音输出：请检查声音服务器或声卡，然后重新启动 Pulvano。</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>空格：播放/停止 · Esc：停止 · ↑↓：BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>拍号与细分</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>拍号</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>恢复为 4/4 · 四分音符</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>每拍重音</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>全部重置</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>摇摆</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>均分</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>轻度</translation>
    </message>
    <message id="grooveSwingHard">
        <source>Hard</source>
        <translation>重度</translation>
    </message>
    <message id="grooveSwingShuffle">
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message id="swingAutoEighthHint">
        <source>Turns on at eighth notes — restored when off</source>
        <translation>开启时自动切换为八分音符 — 关闭后恢复</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>摇摆已开启：细分仅限八分 / 十六分音符</translation>
    </message>
    <message id="subQuarter">
        <source>Quarter notes</source>
        <translation>四分音符</translation>
    </message>
    <message id="subEighth">
        <source>Eighth notes</source>
        <translation>八分音符</translation>
    </message>
    <message id="subTriplet">
        <source>Triplets</source>
        <translation>三连音</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>十六分音符</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>五连音</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>六连音</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>七连音</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>三十二分音符</translation>
    </message>
    <message id="accentBeat">
        <source>Downbeat</source>
        <translation>强拍</translation>
    </message>
    <message id="normalBeat">
        <source>Weak beats</source>
        <translation>弱拍</translation>
    </message>
    <message id="subdivisionVoice">
        <source>Subdivision</source>
        <extracomment>The click voice that plays the subdivisions between beats; also the heading of the subdivision wheel.</extracomment>
        <translation>细分</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>细分</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>静音</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>总音量</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>各声部音量（拖到零即静音）</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>节拍音色</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>高音哔声</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>中音哔声</translation>
    </message>
    <message id="timbreBeepLow">
        <source>Low beep</source>
        <translation>低音哔声</translation>
    </message>
    <message id="timbreWood">
        <source>Woodblock</source>
        <translation>木块</translation>
    </message>
    <message id="timbreTick">
        <source>Tick</source>
        <translation>滴答</translation>
    </message>
    <message id="tooltipOptions">
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>选项</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>节拍闪光</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>LED 光晕随节拍涌动（默认每拍闪动，强拍最亮）</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>仅强拍闪光</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>关闭 = 每拍都闪动（强拍最亮）</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>预备拍</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>开始、变速或继续之前，先以目标速度播放一小节预备拍</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>结束后继续播放</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>时间到时只做提醒 — 保持最终速度，直到你手动停止</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>跟随系统</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>变速训练期间选项已锁定</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>空</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>将当前设置保存到此处</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>用当前设置覆盖</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot: the standard tooltip of a delete button in your language, as the desktop's own delete buttons show it.</extracomment>
        <translation>删除</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message id="smoothnessLabel">
        <source>Smoothness</source>
        <translation>平滑度</translation>
    </message>
    <message id="smoothnessSmooth">
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message id="smoothnessMedium">
        <source>Medium</source>
        <translation>适中</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>阶梯</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>开始训练</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>预备拍 — 本小节结束后开始</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>已完成 · 保持最终速度</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>练习目标达成！</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>节拍器会以最终速度继续运行 — 随时可以停止。</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>练习时长</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message id="statsMonth">
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message id="statsSession">
        <source>This session</source>
        <translation>本次</translation>
    </message>
    <message id="statsStreakLabel">
        <source>Streak</source>
        <translation>连续练习</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>日均</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>练习天数</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>全年合计</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message id="statsPeriodYear">
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message id="statsPeriodMonth">
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message id="statsPeriodWeek">
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message id="statsHint">
        <source>Counts while the app is open; pauses by itself after 88.8 minutes with no activity.</source>
        <translation>应用打开期间自动计时；连续 88.8 分钟无操作后自动暂停。</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>还在练习吗？</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>你还在吗？已经 88.8 分钟没有操作了 — 练习计时即将暂停。</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>我还在</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>太棒了！</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>难以置信！</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>火力全开！</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>继续练习</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>吉他</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>贝斯</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>尤克里里</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>弦数</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>定弦</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message id="tuningHalfStepDown">
        <source>Half step down</source>
        <translation>降半音</translation>
    </message>
    <message id="tuningWholeStepDown">
        <source>Whole step down</source>
        <translation>降全音</translation>
    </message>
    <message id="tunerRefPitch">
        <source>Pitch (A4)</source>
        <translation>标准音高（A4）</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>点击一根弦即可听到参考音 — 每 3.5 秒重复一次；再次点击停止。</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>软件调音总有误差 — 请相信你的耳朵。</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>调音器</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>聆听</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>请拨一根弦</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>未找到麦克风</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>无法打开麦克风</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>麦克风已停止传送声音</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>迷你窗口</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>恢复窗口</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>本次已练满 %n 小时 — 势不可挡！</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>手指还好吗？已经练了 %n 小时 — 你是认真的！</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>琴弦都快冒烟了 — 已经拿下 %n 小时！</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>某个乐队已经开始紧张了。整整 %n 小时！</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>肌肉记忆悄悄升级了。扎扎实实 %n 小时！</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>所谓高手，不过是把每天 %n 小时练成了习惯的人。</numerusform>
        </translation>
    </message>
    <message id="statsStreakDays" numerus="yes">
        <source>%n days</source>
        <extracomment>%n = number of days (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message id="planSummary">
        <source>+%1 BPM per stage, %2 stages, about %3 total. Each speed change is preceded by a one-measure count-in at the new tempo (not counted in the duration).</source>
        <extracomment>%1 = BPM added per stage (integer), %2 = number of stages (integer), %3 = total duration as minutes:seconds (e.g. "5:04").</extracomment>
        <translation>每阶段 +%1 BPM，共 %2 个阶段，总计约 %3。每次变速前都会以新速度先播放一小节预备拍（不计入时长）。</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>阶段 %1/%2 · 剩余 %3</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>每阶段 +%1 BPM</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>%1 弦</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>使用指南</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>每个控件的作用一览。</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>键盘快捷键</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>空格 = 固定速度下播放 / 停止，变速训练下播放 / 暂停；Esc = 停止并结束当前练习。</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1（仅限固定速度页）。</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>在迷你窗口中，空格键在固定速度下为播放 / 停止，在变速训练下为播放 / 暂停；Esc 停止，鼠标滚轮可将固定速度调整 ±1 BPM。</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>在对话框和辅助页面中，Esc 会取消并关闭，不保存。有“确定”或“确认”按钮时，Enter 会确认并保存。</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>BPM 转盘</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>转盘的用法是</translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>上下拖动</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation> — </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>而不是转圈</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>。向上推加快速度，向下拉放慢速度（表盘上的小箭头会提示方向）。</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>拖得越慢越精确（约 7 px = 1 BPM）；刻度环会像真正的转盘一样跟着转动。</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>鼠标悬停后滚动滚轮，可 ±1 微调。</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>− / ＋ 按钮每次调整 1；范围 20–400 BPM。</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAP 测速</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>“TAP 测速”：跟着节奏点几下，BPM 就会自动算出来。</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>固定速度使用播放 / 停止，没有暂停。变速训练使用播放 / 暂停，右侧较小的按钮为停止。开启预备拍时，继续播放前会先播放一小节预备拍。</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>左右滑动或点击标签即可切换。固定速度会直接停止并切换。变速训练进行中时，声音会暂停并请你确认：“结束并切换”会重置本次训练；“继续训练”则先播放一小节预备拍再接着练。底栏保持不变，其中唯一的“预设”按钮会跟随当前标签页。</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>节拍环</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>表盘外圈的分段环 = 当前小节的各拍，随演奏逐一点亮。</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>强拍段（第 1 拍）即使在空闲时也保持微亮，落拍时闪出更亮的白光 — 那就是小节的起点。</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>整个环变成橙色 = 预备拍，或变速训练中最后一小节的提醒。</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>播放时，光晕亮度约为平时的两倍，并轻柔地呼吸；每一拍都会让它涌动，强拍最强。</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>底部快捷栏</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>音量 🔊：一个总音量滑块，外加每个声部各一个 — 强拍、弱拍、细分。把某个声部拖到零即可静音，例如将弱拍静音来做“抽拍”练习（心里默数，双手保持稳定）。</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>拍号：一个按钮集中了拍号、细分、摇摆和每拍重音 — 按钮上显示当前拍号（开启摇摆时为青色）。面板从上到下依次是摇摆开关、每拍重音圆点和双转轮（左 = 从 2/4 到 12/8 的 15 种拍号，右 = 8 种音符时值）。</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>预设：这个按钮跟随当前标签页，为固定速度或变速训练各提供 5 个独立槽位 — 可保存、覆盖或删除当前设置。</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>训练期间，凡是计划中途无法更改的项目都会显示一个小锁；音量和音色仍可调整。</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>律动</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>摇摆位于拍号面板顶部：打开开关，在 50–75% 之间调节 — 66.7% 就是经典的 Shuffle。摇摆需要 ×2 / ×4 细分；在其他细分下开启会自动切换为八分音符（关闭后恢复），开启期间细分仅限八分/十六分音符。正拍始终对齐网格。</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>每拍重音同样在拍号面板中：点击拍点可在重音 / 次重音 / 普通 / 静音之间循环切换（静音的拍显示 X）。设置会同步显示在节拍环上，并随预设一起保存；播放中修改会即时生效。</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>调音器</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>点击右下角的按钮打开全屏调音器。选择乐器（吉他 / 贝斯 / 尤克里里）、弦数和定弦，然后点击一根弦；参考音每 3.5 秒重复一次。</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>打开调音器会停止固定速度，或暂停进行中的变速训练。X 保留调音器中的选择；Esc 恢复打开前的选择。关闭时参考音停止，节拍器需手动重新开始播放。A4 标准音高可在 432–446 Hz 之间选择。不使用麦克风。</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>变速训练页</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>先设置时长，再点击范围按钮（如“60 – 80”），在并排的两个转轮上选择起始和目标 BPM；速度会自动分阶段由慢到快提升。</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>平滑度：越靠近“平滑”，每个阶段增加得越少（最低 +1 BPM），阶段也越多；越靠近“阶梯”，跳幅越大。摘要行始终显示最终的计划。</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>训练中，内圈按总进度顺时针填满，阶段行倒数剩余小节（如 阶段 2/8 · 剩 5 小节）；每个阶段的最后一小节，环会变成橙色。</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>每次变速前都会插入一小节预备拍：中间的大数字按新速度闪烁（闪几下 = 几拍），随后无缝进入新速度。</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>训练中仍可调整音量和节拍音色，从下一小节起生效；拍号、细分和计划本身在结束训练前保持锁定。</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>训练时间到后默认不会停止：会弹出完成提示（5 秒后自动关闭），节拍器保持最终速度，直到你手动停止；若想准时停止，请在 ☰ 中关闭“结束后继续播放”。</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>练习计时</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>应用打开期间自动计时 — 无需任何操作。连续 88.8 分钟无操作时会询问你是否还在；若无回应，这段空闲时间会被扣除，计时暂停，直到你下次操作。</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>点击左下角的时间标签查看概览，再打开“详情”切换 年 / 月 / 周。年视图显示每周的日均时长，月视图显示每一天，周视图标出练习最久的一天及其准确时长；不会包含未来的日期。“恢复默认设置”不会清除练习记录。</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>选项面板（右上角 ☰）</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>节拍音色：为每个声部选择音色 — 强拍、弱拍、细分（高/中/低音哔声、木块、滴答）。选择后立即试听，播放中也可以。</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>节拍闪光：表盘光晕随节拍闪动 — 每拍都闪、强拍最亮，或开启“仅强拍闪光”（默认关闭）。在嘈杂的环境中可以用眼睛跟拍。</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>预备拍：开始或变速之前，先以目标速度播放一小节（默认开启）。</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>“恢复默认设置”会还原节拍器设置并清空预设。练习记录和调音器选择会保留；变速训练进行中时此项不可用。</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>语言：支持 12 种语言，未手动选择时跟随系统。</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>桌面版功能</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 让窗口始终置顶。</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>画中画按钮会将应用就地缩小为一个 360 × 150 的无边框置顶小窗。固定速度提供播放 / 停止；变速训练提供播放 / 暂停 / 停止。按住任意位置即可拖动，用鼠标滚轮可将固定速度调整 ±1 BPM，按 ⤢ 恢复原来的窗口大小和位置。</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>设置自动保存</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM、拍号、细分、音色、开关、音量和训练设置都会自动保存，下次启动时恢复。</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>关于</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>官方网站 — 获取新版本及各平台安装包：</translation>
    </message>
</context>
</TS>
