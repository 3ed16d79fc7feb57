<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="tabMetronome">
        <source>Fixed Tempo</source>
        <extracomment>Name of the first tab.</extracomment>
        <translation>固定テンポ</translation>
    </message>
    <message id="tabPractice">
        <source>Tempo Trainer</source>
        <extracomment>Name of the second tab.</extracomment>
        <translation>テンポトレーニング</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>テンポトレーニングを終了しますか？</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>タブを切り替えると、実行中のテンポトレーニングが終了し、このセッションの進行状況がリセットされます。続行しますか？</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>終了して切り替え</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>トレーニングを続ける</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>一時停止中 · 再開すると新しい小節から始まります</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>音声出力が見つかりません。サウンドサーバーかサウンドカードを確認し、Pulvano を再起動してください。</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>Space: 再生/停止 · Esc: 停止 · ↑↓: BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>拍子とサブディビジョン</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>拍子</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>4/4 · 4分音符にリセット</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>拍のアクセント</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>すべてリセット</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>スウィング</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>ストレート</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>軽め</translation>
    </message>
    <message id="grooveSwingHard">
        <source>Hard</source>
        <translation>強め</translation>
    </message>
    <message id="grooveSwingShuffle">
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message id="swingAutoEighthHint">
        <source>Turns on at eighth notes — restored when off</source>
        <translation>オンで8分音符に切り替え — オフで元に戻ります</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>スウィング中：サブディビジョンは8分 / 16分のみ</translation>
    </message>
    <message id="subQuarter">
        <source>Quarter notes</source>
        <translation>4分音符</translation>
    </message>
    <message id="subEighth">
        <source>Eighth notes</source>
        <translation>8分音符</translation>
    </message>
    <message id="subTriplet">
        <source>Triplets</source>
        <translation>3連符</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>16分音符</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>5連符</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>6連符</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>7連符</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>32分音符</translation>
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
        <translation>サブディビジョン</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>サブディビジョン</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>ミュート</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>クリックごとの音量（ゼロまで下げるとミュート）</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>クリック音</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>ビープ（高）</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>ビープ（中）</translation>
    </message>
    <message id="timbreBeepLow">
        <source>Low beep</source>
        <translation>ビープ（低）</translation>
    </message>
    <message id="timbreWood">
        <source>Woodblock</source>
        <translation>ウッドブロック</translation>
    </message>
    <message id="timbreTick">
        <source>Tick</source>
        <translation>ティック</translation>
    </message>
    <message id="tooltipOptions">
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>オプション</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>ビートフラッシュ</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>拍に合わせてLEDの光が強まります（初期設定では毎拍、強拍が最も強く）</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>強拍のみフラッシュ</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>オフ = 毎拍光る（強拍が最も強く）</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>カウントイン</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>開始・テンポ変更・再開の前に、目標テンポで1小節カウントします</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>終了後もクリックを続ける</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>時間になったらお知らせだけ — 止めるまで最終テンポで鳴り続けます</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>システムに従う</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>テンポトレーニング中はオプションを変更できません</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>空き</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>現在の設定をここに保存</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>現在の設定で上書き</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot: the standard tooltip of a delete button in your language, as the desktop's own delete buttons show it.</extracomment>
        <translation>削除</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>時間</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message id="smoothnessLabel">
        <source>Smoothness</source>
        <translation>なめらかさ</translation>
    </message>
    <message id="smoothnessSmooth">
        <source>Smooth</source>
        <translation>なめらか</translation>
    </message>
    <message id="smoothnessMedium">
        <source>Medium</source>
        <translation>中間</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>階段状</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>トレーニング開始</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>カウントイン — この小節の後に始まります</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>完了 · 最終テンポを維持中</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>練習目標を達成！</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>メトロノームは最終テンポで鳴り続けます — 好きなときに止めてください。</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>練習時間</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message id="statsMonth">
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message id="statsSession">
        <source>This session</source>
        <translation>今回のセッション</translation>
    </message>
    <message id="statsStreakLabel">
        <source>Streak</source>
        <translation>連続日数</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>1日平均</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>練習日数</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>年間合計</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>詳細</translation>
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
        <translation>アプリを開いている間カウントします。操作がないまま88.8分経つと自動で一時停止します。</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>まだ練習中ですか？</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>まだいますか？ 88.8分間操作がありません — まもなく練習タイマーを一時停止します。</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>まだいます</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>すごい！</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>お見事！</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>絶好調！</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>この調子で続ける</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>ギター</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>ベース</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>ウクレレ</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>弦数</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>チューニング</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>レギュラー</translation>
    </message>
    <message id="tuningHalfStepDown">
        <source>Half step down</source>
        <translation>半音下げ</translation>
    </message>
    <message id="tuningWholeStepDown">
        <source>Whole step down</source>
        <translation>全音下げ</translation>
    </message>
    <message id="tunerRefPitch">
        <source>Pitch (A4)</source>
        <translation>基準ピッチ（A4）</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>弦をタップすると基準音が鳴ります — 3.5秒ごとに繰り返し、もう一度タップすると止まります。</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>ソフトウェアのチューニングは完璧ではありません — 最後は自分の耳を信じて。</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>チューナー</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>聴く</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>弦を弾いてください</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>マイクが見つかりません</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>マイクを開けませんでした</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>マイクから音が届かなくなりました</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>ミニウィンドウ</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>ウィンドウを元に戻す</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>今回のセッションで%n時間の練習 — この調子！</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>指の調子はどう？ %n時間突破 — 本気ですね！</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>弦から煙が出てる — %n時間達成！</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>どこかのバンドが焦り始めた。%n時間！</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>マッスルメモリーがこっそりレベルアップ。みっちり%n時間！</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>プロとは、%n時間を習慣にした人のこと。</numerusform>
        </translation>
    </message>
    <message id="statsStreakDays" numerus="yes">
        <source>%n days</source>
        <extracomment>%n = number of days (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message id="planSummary">
        <source>+%1 BPM per stage, %2 stages, about %3 total. Each speed change is preceded by a one-measure count-in at the new tempo (not counted in the duration).</source>
        <extracomment>%1 = BPM added per stage (integer), %2 = number of stages (integer), %3 = total duration as minutes:seconds (e.g. "5:04").</extracomment>
        <translation>1段階ごとに+%1 BPM、全%2段階、合計約%3。テンポが変わるたびに、新しいテンポで1小節のカウントインが入ります（時間には含まれません）。</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>段階 %1/%2 · 残り %3</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>1段階ごとに+%1 BPM</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>%1弦</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1分</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>ユーザーガイド</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>すべての操作の使い方です。</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>キーボードショートカット</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>Space = 固定テンポでは再生 / 停止、テンポトレーニングでは再生 / 一時停止。Esc = 停止して現在のセッションを終了。</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1（固定テンポ画面のみ）。</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>ミニウィンドウでは、Space で固定テンポは再生 / 停止、テンポトレーニングは再生 / 一時停止。Esc で停止し、マウスホイールで固定テンポを ±1 BPM ずつ調整できます。</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>ダイアログや補助画面では、Esc で保存せずにキャンセルして閉じます。OK や確定ボタンがある場合は、Enter で確定して保存します。</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>BPMホイール</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>ホイールは</translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>上下にドラッグ</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>して操作します — </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>回すのではありません</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>。上へ押し上げるとテンポが上がり、下へ引くと下がります（ダイヤル上の小さな矢印が方向を示します）。</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>ゆっくりドラッグするほど細かく調整できます（約7 px = 1 BPM）。目盛りのリングは本物のホイールのように一緒に回ります。</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>カーソルを合わせてマウスホイールを回すと ±1 ずつ微調整できます。</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>− / ＋ ボタンで1ずつ変更。範囲は20–400 BPMです。</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAPテンポ</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>「TAP Tempo」：数回タップするだけでBPMを割り出します。</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>固定テンポは再生 / 停止で、一時停止はありません。テンポトレーニングは再生 / 一時停止で、右側の小さいボタンが停止です。カウントインがオンのときは、再開するとまず準備の1小節を鳴らします。</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>横にスワイプするか、タブをタップして切り替えます。固定テンポは停止してそのまま切り替わります。テンポトレーニングの実行中は音が一時停止し、確認が表示されます。「終了して切り替え」でセッションをリセット、「トレーニングを続ける」で1小節のカウントインの後に戻ります。下部バーは固定されたままで、1つだけのプリセットボタンが選択中のタブに連動します。</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>ビートリング</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>ダイヤルを囲む分割されたリング = 現在の小節の各拍。鳴るたびに1つずつ点灯します。</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>強拍のセグメント（1拍目）は停止中もほのかに点灯し、鳴った瞬間により明るい白で光ります — そこが小節の始まりです。</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>リング全体がオレンジ = カウントイン、またはテンポトレーニング中の最終小節の合図。</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>再生中は光が約2倍の明るさになり、ゆっくり呼吸するように揺らぎます。拍ごとに強まり、強拍で最も強く光ります。</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>下部クイックバー</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>音量 🔊：マスタースライダーと、クリックごとのスライダー — 強拍、弱拍、サブディビジョン。ゼロまで下げるとミュートになります。たとえば弱拍をミュートすれば、拍を抜いた練習ができます（頭の中でカウントし、手のリズムをキープ）。</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>拍子：1つのボタンに拍子、サブディビジョン、スウィング、拍ごとのアクセントがまとまっています — ボタンには現在の拍子が表示されます（スウィング中はシアン）。パネルは上から順に、スウィングのスイッチ、拍ごとのアクセントの点、2連ホイール（左 = 2/4から12/8までの15種類の拍子、右 = 8種類の音価）です。</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>プリセット：1つだけのボタンが選択中のタブに連動し、固定テンポまたはテンポトレーニング用の独立した5つのスロットを開きます — 現在の設定を保存・上書き・削除できます。</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>トレーニング中、途中で変更できない項目には小さな鍵マークが付きます。音量とサウンドは調整できます。</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>グルーヴ</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>スウィングは拍子パネルの一番上にあります。オンにして50–75%の間で調整します — 66.7%が定番のシャッフルです。×2 / ×4 のサブディビジョンが必要で、それ以外でオンにすると自動で8分音符に切り替わり（オフで元に戻ります）、オンの間サブディビジョンは8分 / 16分に限られます。表拍は常にグリッドどおりのままです。</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>拍のアクセントも拍子パネルにあります。拍の点をタップするたびに アクセント / 弱アクセント / 通常 / ミュート と切り替わります（ミュートした拍は X で表示）。ビートリングにも反映され、プリセットにも保存されます。再生中の変更もすぐに反映されます。</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>チューナー</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>右下のボタンから全画面のチューナーを開きます。楽器（ギター / ベース / ウクレレ）、弦数、チューニングを選び、弦をタップします。音は3.5秒ごとに繰り返されます。</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>チューナーを開くと、固定テンポは停止し、実行中のテンポトレーニングは一時停止します。X で閉じるとチューナーの選択を保持し、Esc では開く前の選択に戻します。閉じると基準音は止まり、メトロノームは手動で再開する必要があります。A4の基準ピッチは432–446 Hzから選べます。マイクは使用しません。</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>テンポトレーニングタブ</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>時間を設定したら、範囲ボタン（例：「60 – 80」）をタップし、左右に並んだ2つのホイールで開始と目標のBPMを選びます。テンポは遅いところから速いところへ、段階を追って自動で上がっていきます。</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>なめらかさ：「なめらか」に近づけるほど1段階の上げ幅が小さくなり（最小+1 BPM）、段階数が増えます。「階段状」に近づけるほど上げ幅が大きくなります。概要欄には常に結果のプランが表示されます。</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>トレーニング中は、内側のリングが全体の進み具合に合わせて時計回りに満ちていき、段階表示が残りの小節をカウントダウンします（例：段階 2/8 · 残り5）。各段階の最後の小節ではリングがオレンジになります。</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>テンポが変わるたびに1小節のカウントインが入ります。大きな数字が新しいテンポで点滅し（点滅 = 拍）、そのまま間を空けずに新しいテンポで始まります。</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>音量とクリック音はトレーニング中も変更でき、次の小節から反映されます。拍子、サブディビジョン、プラン自体は終了するまでロックされます。</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>トレーニング時間が終わっても、初期設定では停止しません。完了のお知らせが表示され（5秒で自動的に閉じます）、止めるまでメトロノームは最終テンポを維持します。時間ぴったりに止めたい場合は、☰ の「終了後もクリックを続ける」をオフにしてください。</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>練習タイマー</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>アプリを開いている間カウントします — 操作は不要です。88.8分間操作がないと、まだいるかどうかを確認します。応答がなければ無操作の時間は差し引かれ、次に操作するまでタイマーは一時停止します。</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>左下の時間表示をタップすると概要が表示され、「詳細」を開くと 年 / 月 / 週 を切り替えられます。「年」は週ごとの1日平均、「月」は日ごとの時間をグラフにし、「週」では最も長く練習した日に正確な時間を表示します。未来の日付は含まれません。練習履歴は「初期設定に戻す」を実行しても消えません。</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>オプションメニュー（右上の ☰）</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>クリック音：クリックごとに音色を選べます — 強拍、弱拍、サブディビジョン（ビープ 高 / 中 / 低、ウッドブロック、ティック）。選ぶとすぐに試聴でき、再生中でも確認できます。</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>ビートフラッシュ：ダイヤルの光が拍に合わせて輝きます — 毎拍光らせる（強拍が最も強く）か、「強拍のみフラッシュ」をオンにします（初期設定はオフ）。音の大きな場所でも目で拍を追えます。</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>カウントイン：開始時とテンポ変更時に、目標テンポで1小節カウントします（初期設定はオン）。</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>「初期設定に戻す」はメトロノームの設定を元に戻し、プリセットを消去します。練習履歴とチューナーの選択は保持されます。テンポトレーニングの実行中は使用できません。</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>言語：12言語に対応。選択しない場合はシステムの言語に従います。</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>デスクトップ向け機能</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 でウィンドウを常に手前に表示します。</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>ピクチャー・イン・ピクチャーボタンを押すと、アプリがその場で枠のない 360 × 150 の小さなウィジェットになり、常に手前に表示されます。固定テンポには再生 / 停止、テンポトレーニングには再生 / 一時停止 / 停止があります。どこをドラッグしても移動でき、マウスホイールで固定テンポを ±1 BPM ずつ調整、⤢ で元のウィンドウのサイズと位置に戻ります。</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>設定の自動保存</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM、拍子、サブディビジョン、サウンド、各スイッチ、音量、トレーニング設定はすべて自動で保存され、次回起動時に復元されます。</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>このアプリについて</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>公式サイト — 最新バージョンと各プラットフォーム向けのインストーラー：</translation>
    </message>
</context>
</TS>
