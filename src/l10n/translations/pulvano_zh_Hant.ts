<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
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
        <translation>變速訓練</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>要結束變速訓練嗎？</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>切換分頁將結束目前的變速訓練，並重設本次進度。確定要繼續嗎？</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>結束並切換</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>繼續訓練</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>已暫停 · 按「繼續」從新的小節開始</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>找不到聲音輸出：請檢查音效伺服器或音效卡，然後重新啟動 Pulvano。</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>空白鍵：播放/停止 · Esc：停止 · ↑↓：BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>拍號與細分</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>拍號</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>重設為 4/4 · 四分音符</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>每拍重音</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>全部重設</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>搖擺</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>均分</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>輕度</translation>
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
        <translation>開啟時自動切換為八分音符 — 關閉後還原</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>搖擺已開啟：細分僅限八分 / 十六分音符</translation>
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
        <translation>三連音</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>十六分音符</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>五連音</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>六連音</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>七連音</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>三十二分音符</translation>
    </message>
    <message id="accentBeat">
        <source>Downbeat</source>
        <translation>強拍</translation>
    </message>
    <message id="normalBeat">
        <source>Weak beats</source>
        <translation>弱拍</translation>
    </message>
    <message id="subdivisionVoice">
        <source>Subdivision</source>
        <extracomment>The click voice that plays the subdivisions between beats; also the heading of the subdivision wheel.</extracomment>
        <translation>細分</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>細分</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>靜音</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>主音量</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>各聲部音量（拖曳到零即靜音）</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>節拍音色</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>高音嗶聲</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>中音嗶聲</translation>
    </message>
    <message id="timbreBeepLow">
        <source>Low beep</source>
        <translation>低音嗶聲</translation>
    </message>
    <message id="timbreWood">
        <source>Woodblock</source>
        <translation>木魚</translation>
    </message>
    <message id="timbreTick">
        <source>Tick</source>
        <translation>滴答</translation>
    </message>
    <message id="tooltipOptions">
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>選項</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>節拍閃光</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>LED 光暈隨節拍湧動（預設每拍閃動，強拍最亮）</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>僅強拍閃光</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>關閉 = 每拍都閃動（強拍最亮）</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>預備拍</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>開始、變速或繼續之前，先以目標速度播放一小節預備拍</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>結束後繼續播放</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>時間到時只做提醒 — 維持最終速度，直到你手動停止</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>跟隨系統</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>恢復預設值</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>變速訓練期間無法變更選項</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>空</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>將目前設定儲存至此</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>以目前設定覆寫</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot: the standard tooltip of a delete button in your language, as the desktop's own delete buttons show it.</extracomment>
        <translation>刪除</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>目標</translation>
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
        <translation>適中</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>階梯</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>開始訓練</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>預備拍 — 本小節結束後開始</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>已完成 · 維持最終速度</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>練習目標達成！</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>節拍器會以最終速度持續運作 — 隨時都可以停止。</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>練習時間</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>本週</translation>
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
        <translation>連續練習</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>每日平均</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>練習天數</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>全年總計</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>詳細資訊</translation>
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
        <translation>週</translation>
    </message>
    <message id="statsHint">
        <source>Counts while the app is open; pauses by itself after 88.8 minutes with no activity.</source>
        <translation>程式開啟期間自動計時；連續 88.8 分鐘沒有操作就會自動暫停。</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>還在練習嗎？</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>你還在嗎？已經 88.8 分鐘沒有操作了 — 練習計時即將暫停。</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>我還在</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>太棒了！</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>難以置信！</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>火力全開！</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>繼續練習</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>吉他</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>貝斯</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>烏克麗麗</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>弦數</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>調音方式</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>標準</translation>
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
        <translation>標準音高（A4）</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>點一下琴弦即可聽到參考音 — 每 3.5 秒重複一次；再點一下即停止。</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>軟體調音總有誤差 — 請相信你的耳朵。</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>調音器</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>聆聽</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>請撥一根弦</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>找不到麥克風</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>無法開啟麥克風</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>麥克風已停止傳送聲音</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>視窗置頂</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>迷你視窗</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>還原視窗</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>本次已練滿 %n 小時 — 勢不可擋！</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>手指還好嗎？已經練了 %n 小時 — 你是認真的！</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>琴弦都快冒煙了 — 已經拿下 %n 小時！</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>某個樂團已經開始緊張了。整整 %n 小時！</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>肌肉記憶悄悄升級了。紮紮實實 %n 小時！</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>所謂高手，不過是把每天 %n 小時練成習慣的人。</numerusform>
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
        <translation>每階段 +%1 BPM，共 %2 個階段，總計約 %3。每次變速前都會以新速度先播放一小節預備拍（不計入時長）。</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>階段 %1/%2 · 剩餘 %3</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>每階段 +%1 BPM</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>%1 弦</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1 分鐘</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>使用說明</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>每個控制項的功能一覽。</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>空白鍵 = 固定速度下播放 / 停止，變速訓練下播放 / 暫停；Esc = 停止並結束目前的練習。</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1（僅限固定速度頁面）。</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>在迷你視窗中，空白鍵在固定速度下為播放 / 停止，在變速訓練下為播放 / 暫停；Esc 停止，滑鼠滾輪可將固定速度調整 ±1 BPM。</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>在對話框和輔助頁面中，Esc 會取消並關閉，不會儲存。有「確定」或「確認」按鈕時，Enter 會確認並儲存。</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>BPM 轉盤</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>轉盤的用法是</translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>上下拖曳</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation> — </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>而不是轉圈</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>。往上推加快速度，往下拉放慢速度（錶盤上的小箭頭會提示方向）。</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>拖曳得越慢越精確（約 7 px = 1 BPM）；刻度環會像真正的轉盤一樣跟著轉動。</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>將滑鼠移到上方並滾動滾輪，可 ±1 微調。</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>− / ＋ 按鈕每次調整 1；範圍 20–400 BPM。</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAP 測速</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>「TAP 測速」：跟著節奏點幾下，BPM 就會自動算出來。</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>固定速度使用播放 / 停止，沒有暫停。變速訓練使用播放 / 暫停，右側較小的按鈕為停止。開啟預備拍時，繼續播放前會先播一小節預備拍。</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>左右滑動或點選分頁即可切換。固定速度會直接停止並切換。變速訓練進行中時，聲音會暫停並請你確認：「結束並切換」會重設本次訓練；「繼續訓練」則先播一小節預備拍再接著練。底部列保持不動，其中唯一的「預設集」按鈕會跟隨目前的分頁。</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>節拍環</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>錶盤外圍的分段環 = 目前小節的各拍，隨演奏逐一亮起。</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>強拍段（第 1 拍）即使閒置時也會微亮，落拍時閃出更亮的白光 — 那就是小節的起點。</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>整個環變成橘色 = 預備拍，或變速訓練中最後一小節的提醒。</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>播放時，光暈亮度約為平時的兩倍，並輕柔地呼吸；每一拍都會讓它湧動，強拍最強。</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>底部快捷列</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>音量 🔊：一個主音量滑桿，外加每個聲部各一個 — 強拍、弱拍、細分。把某個聲部拖曳到零即可靜音，例如將弱拍靜音來做「抽拍」練習（心裡默數，雙手保持穩定）。</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>拍號：一個按鈕集合了拍號、細分、搖擺和每拍重音 — 按鈕上顯示目前的拍號（開啟搖擺時為青色）。面板由上到下依序是搖擺開關、每拍重音圓點和雙轉輪（左 = 從 2/4 到 12/8 共 15 種拍號，右 = 8 種音符時值）。</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>預設集：這個按鈕會跟隨目前的分頁，為固定速度或變速訓練各提供 5 個獨立欄位 — 可儲存、覆寫或刪除目前的設定。</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>訓練期間，凡是計畫進行中無法變更的項目都會顯示一個小鎖；音量和音色仍可調整。</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>律動</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>搖擺位於拍號面板頂端：開啟開關，在 50–75% 之間調整 — 66.7% 就是經典的 Shuffle。搖擺需要 ×2 / ×4 細分；在其他細分下開啟會自動切換為八分音符（關閉後還原），開啟期間細分僅限八分/十六分音符。正拍始終對齊格線。</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>每拍重音同樣位於拍號面板：點一下拍點即可在重音 / 次重音 / 一般 / 靜音之間循環切換（靜音的拍會顯示 X）。設定會同步顯示在節拍環上，並隨預設集一起儲存；播放中修改會立即生效。</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>調音器</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>點選右下角的按鈕開啟全螢幕調音器。選擇樂器（吉他 / 貝斯 / 烏克麗麗）、弦數和調音方式，再點一下琴弦；參考音每 3.5 秒重複一次。</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>開啟調音器會停止固定速度，或暫停進行中的變速訓練。X 會保留調音器的選擇；Esc 則還原開啟前的選擇。關閉時參考音會停止，節拍器需手動重新開始播放。A4 標準音高可在 432–446 Hz 之間選擇。不會使用麥克風。</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>變速訓練分頁</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>先設定時長，再點選範圍按鈕（例如「60 – 80」），在並排的兩個轉輪上選擇起始和目標 BPM；速度會自動分階段由慢到快提升。</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>平滑度：越接近「平滑」，每個階段增加得越少（最低 +1 BPM），階段也越多；越接近「階梯」，跳幅越大。摘要列會隨時顯示最終的計畫。</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>訓練中，內圈會依整體進度順時針填滿，階段列則倒數剩餘小節（例如 階段 2/8 · 剩 5 小節）；每個階段的最後一小節，環會變成橘色。</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>每次變速前都會插入一小節預備拍：中央的大數字依新速度閃爍（閃幾下 = 幾拍），接著無縫進入新速度。</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>訓練中仍可調整音量和節拍音色，並從下一小節起生效；拍號、細分和計畫本身在結束訓練前都會鎖定。</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>訓練時間到了預設不會停止：會跳出完成提示（5 秒後自動關閉），節拍器維持最終速度，直到你手動停止；若要準時停止，請在 ☰ 中關閉「結束後繼續播放」。</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>練習計時</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>程式開啟期間自動計時 — 不需要按任何按鈕。連續 88.8 分鐘沒有操作時會詢問你是否還在；若沒有回應，這段閒置時間會被扣除，計時也會暫停，直到你下次操作。</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>點選左下角的時間標籤查看摘要，再開啟「詳細資訊」切換 年 / 月 / 週。年檢視顯示每週的每日平均，月檢視顯示每一天，週檢視則標出練習最久的一天及其確切時間；不會包含未來的日期。「恢復預設值」不會清除練習紀錄。</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>選項面板（右上角 ☰）</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>節拍音色：為每個聲部選擇音色 — 強拍、弱拍、細分（高/中/低音嗶聲、木魚、滴答）。選取後立即試聽，播放中也可以。</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>節拍閃光：錶盤光暈隨節拍閃動 — 每拍都閃、強拍最亮，或開啟「僅強拍閃光」（預設關閉）。在吵雜的環境中可以用眼睛跟拍。</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>預備拍：開始或變速之前，先以目標速度播放一小節（預設開啟）。</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>「恢復預設值」會還原節拍器設定並清除預設集。練習紀錄和調音器選擇會保留；變速訓練進行中時無法使用。</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>語言：支援 12 種語言，未手動選擇時會跟隨系統。</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>桌面版功能</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 讓視窗永遠保持在最上層。</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>子母畫面按鈕會將程式就地縮小成 360 × 150 的無邊框置頂小視窗。固定速度提供播放 / 停止；變速訓練提供播放 / 暫停 / 停止。按住任意位置即可拖曳移動，用滑鼠滾輪可將固定速度調整 ±1 BPM，按 ⤢ 即可還原原本的視窗大小與位置。</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>設定自動儲存</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM、拍號、細分、音色、開關、音量和訓練設定都會自動儲存，下次啟動時還原。</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>關於</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>官方網站 — 取得新版本及各平台的安裝檔：</translation>
    </message>
</context>
</TS>
