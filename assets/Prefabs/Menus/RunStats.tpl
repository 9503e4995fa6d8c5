# The run statistics sheet: before a run (get ready), on pause and after it. Its goal
# rows, collections, records and clock on the left and right; the button groups of
# every context along the bottom, one group shown at a time.
object RunStats active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
  component CMenuRunStats IncludeBackdrop=true OpenTweenDuration=0.3
    Title=@Sheet/Title
    ScorePanel=@Sheet/Score
    PreScore=@Sheet/Score/Pre
    Score=@Sheet/Score/Value
    PostScore=@Sheet/Score/Post
    GoalsPanel=@Sheet/Goals
    GoalTierPanel=@Sheet/Goals/Tier
    GoalTierText=@Sheet/Goals/Tier/Text
    goalItems=[@Sheet/Goals/Goal0 @Sheet/Goals/Goal1 @Sheet/Goals/Goal2]
    BuyGoalItemsFx=[@Sheet/Goals/Goal0/Fx @Sheet/Goals/Goal1/Fx @Sheet/Goals/Goal2/Fx]
    NewGoalItemFx=[@Sheet/Goals/NewFx0 @Sheet/Goals/NewFx1 @Sheet/Goals/NewFx2]
    GoalsCompletePanel=@Sheet/GoalsComplete
    GoalsHiddenPanel=@Sheet/GoalsHidden
    CollectsPanel=@Sheet/Collects
    CoinsFound=@Sheet/Collects/Coins/Amount
    DrinkOff=@Sheet/Collects/Drink/Off
    DrinkOn=@Sheet/Collects/Drink/On
    DrinksAmount=@Sheet/Collects/Drink/Amount
    CrateOff=@Sheet/Collects/Crate/Off
    CrateCommon=@Sheet/Collects/Crate/Common
    CrateRare=@Sheet/Collects/Crate/Rare
    CrateEpic=@Sheet/Collects/Crate/Epic
    CratesAmount=@Sheet/Collects/Crate/Amount
    DailyChallengePanel=@Sheet/Daily
    DailyChallengeLetters=[@Sheet/Daily/L1 @Sheet/Daily/L2 @Sheet/Daily/L3 @Sheet/Daily/L4 @Sheet/Daily/L5]
    TokensToNextEpicCratePanel=@Sheet/Tokens
    TokensToNextEpicCrateText=@Sheet/Tokens/Text
    TimeRemainingPanel=@Sheet/Time
    TimeRemaining=@Sheet/Time/Text
    LevelType=@Sheet/Time/LevelType
    LevelTypeFinishLine=@Sheet/Time/LevelType/FinishLine
    LevelTypeSession=@Sheet/Time/LevelType/Session
    TrainingPanel=@Sheet/Training
    RecordsPanel=@Sheet/Records
    HighScore=@Sheet/Records/HighScore
    CurrentScore=@Sheet/Records/CurrentScore
    HighCombo=@Sheet/Records/HighCombo
    CurrentCombo=@Sheet/Records/CurrentCombo
    RecordsDistancePanel=@Sheet/Records/Distance
    HighDistance=@Sheet/Records/Distance/High
    CurrentDistance=@Sheet/Records/Distance/Current
    ButtonsEntry=@Sheet/Entry
    OkButton=@Sheet/Entry/GetReadyOk
    BackButton=@Sheet/Entry/GetReadyBack
    ButtonsPause=@Sheet/Pause
    ResumeButton=@Sheet/Pause/Resume
    SettingsButton=@Sheet/Pause/PauseSettings
    ControlsButton=@Sheet/Pause/PauseControls
    EndRunButton=@Sheet/Pause/EndRun
    ButtonsPauseRetry=@Sheet/Pause/Retry
    RetryButton=@Sheet/Pause/Retry/PauseRetry
    ConfirmQuit=@Sheet/ConfirmQuit
    ConfirmEndRunButton=@Sheet/ConfirmQuit/ConfirmEndRun
    CancelEndRunButton=@Sheet/ConfirmQuit/CancelEndRun
    ButtonsBail=@Sheet/Bail
    ContinueButton=@Sheet/Bail/Continue
    WatchAdButton=@Sheet/Bail/WatchAd
    BailNextButton=@Sheet/Bail/BailNext
    ButtonsFinish=@Sheet/Finish
    NextButton=@Sheet/Finish/SheetNext
    ButtonsFinishRetry=@Sheet/Finish/Retry
    FinishRetryButton=@Sheet/Finish/Retry/FinishRetry
    ButtonsFinishTraining=@Sheet/FinishTraining
    TrainingNextButton=@Sheet/FinishTraining/TrainingNext
    RegenGoalsPanel=@Sheet/Regen
    RegenGoalsCostText=@Sheet/Regen/BuyRegenGoals/Cost
    BuyRegenGoalsButton=@Sheet/Regen/BuyRegenGoals
    RegenGoalsButton=@Sheet/Regen/WatchAdRegenGoals
    RegenGoalsNoInternet=@Sheet/Regen/NoInternet
    SetCareerTierButtons=@Sheet/Tiers
    CareerTierButtons=[@Sheet/Tiers/Tier0 @Sheet/Tiers/Tier1 @Sheet/Tiers/Tier2]
  object Sheet
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,-30 sizeDelta=1100,560
    component UiImage sprite=UI/panel color=#101418E0
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 anchoredPosition=0,-34 sizeDelta=-40,56
      component UiText text="" fontSize=36 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Score
      component RectTransform anchorMin=0,1 anchorMax=1,1 anchoredPosition=0,-92 sizeDelta=-40,50
      object Pre
        component RectTransform anchorMin=0,0 anchorMax=0.35,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="" fontSize=28 alignment=right color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Value
        component RectTransform anchorMin=0.35,0 anchorMax=0.65,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="0" fontSize=40 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Post
        component RectTransform anchorMin=0.65,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="" fontSize=28 alignment=left color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Goals
      component RectTransform anchorMin=0,0 anchorMax=0.55,0 pivot=0,0 anchoredPosition=20,108 sizeDelta=-30,312
      object Tier
        component RectTransform anchorMin=0,1 anchorMax=1,1 anchoredPosition=0,-20 sizeDelta=0,36
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="" fontSize=24 alignment=left color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Goal0 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 anchoredPosition=0,-86 sizeDelta=0,88
        component UiImage sprite=UI/panel color=#1B2430F0 raycastTarget=false
        component CMenuGoalsItem
          CareerCheckMark=@Sheet/Goals/Goal0/Check
          EndlessCheckMark=@Sheet/Goals/Goal0/Token
          Description=@Sheet/Goals/Goal0/Description
          Progress=@Sheet/Goals/Goal0/Progress
          Cost=@Sheet/Goals/Goal0/Buy/Cost
          BuyButton=@Sheet/Goals/Goal0/Buy
        object Check active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=28,28
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Token active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=28,28
          component UiImage sprite=UI/token color=#FFFFFFFF raycastTarget=false
        object Description
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=10,0 sizeDelta=-190,0
          component UiText text="" fontSize=20 alignment=left color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Progress
          component RectTransform anchorMin=1,0 anchorMax=1,1 anchoredPosition=-140,0 sizeDelta=70,0
          component UiText text="" fontSize=20 alignment=right color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Buy active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 anchoredPosition=-50,0 sizeDelta=90,88
          component UiImage sprite=UI/button color=#3FB8FFFF
          component UiButton
          object Cost
            component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
        object Fx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=16 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#3FB8FF
      object Goal1 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 anchoredPosition=0,-176 sizeDelta=0,88
        component UiImage sprite=UI/panel color=#1B2430F0 raycastTarget=false
        component CMenuGoalsItem
          CareerCheckMark=@Sheet/Goals/Goal1/Check
          EndlessCheckMark=@Sheet/Goals/Goal1/Token
          Description=@Sheet/Goals/Goal1/Description
          Progress=@Sheet/Goals/Goal1/Progress
          Cost=@Sheet/Goals/Goal1/Buy/Cost
          BuyButton=@Sheet/Goals/Goal1/Buy
        object Check active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=28,28
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Token active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=28,28
          component UiImage sprite=UI/token color=#FFFFFFFF raycastTarget=false
        object Description
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=10,0 sizeDelta=-190,0
          component UiText text="" fontSize=20 alignment=left color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Progress
          component RectTransform anchorMin=1,0 anchorMax=1,1 anchoredPosition=-140,0 sizeDelta=70,0
          component UiText text="" fontSize=20 alignment=right color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Buy active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 anchoredPosition=-50,0 sizeDelta=90,88
          component UiImage sprite=UI/button color=#3FB8FFFF
          component UiButton
          object Cost
            component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
        object Fx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=16 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#3FB8FF
      object Goal2 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 anchoredPosition=0,-266 sizeDelta=0,88
        component UiImage sprite=UI/panel color=#1B2430F0 raycastTarget=false
        component CMenuGoalsItem
          CareerCheckMark=@Sheet/Goals/Goal2/Check
          EndlessCheckMark=@Sheet/Goals/Goal2/Token
          Description=@Sheet/Goals/Goal2/Description
          Progress=@Sheet/Goals/Goal2/Progress
          Cost=@Sheet/Goals/Goal2/Buy/Cost
          BuyButton=@Sheet/Goals/Goal2/Buy
        object Check active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=28,28
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Token active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=28,28
          component UiImage sprite=UI/token color=#FFFFFFFF raycastTarget=false
        object Description
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=10,0 sizeDelta=-190,0
          component UiText text="" fontSize=20 alignment=left color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Progress
          component RectTransform anchorMin=1,0 anchorMax=1,1 anchoredPosition=-140,0 sizeDelta=70,0
          component UiText text="" fontSize=20 alignment=right color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Buy active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 anchoredPosition=-50,0 sizeDelta=90,88
          component UiImage sprite=UI/button color=#3FB8FFFF
          component UiButton
          object Cost
            component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
        object Fx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=16 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#3FB8FF
      object NewFx0
        component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=16 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#FFD600
      object NewFx1
        component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=16 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#FFD600
      object NewFx2
        component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=16 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#FFD600
    object GoalsComplete active=false
      component RectTransform anchorMin=0,0.5 anchorMax=0.55,0.5 anchoredPosition=20,-110 sizeDelta=-30,40
      component UiText text="@Menus/All goals complete!" fontSize=26 minFontSize=17 font=DejaVuSans-Bold color=#4DE64DFF outlineColor=#000000B0 outlineWidth=2
    object GoalsHidden active=false
      component RectTransform anchorMin=0,0.5 anchorMax=0.55,0.5 anchoredPosition=20,0 sizeDelta=-30,40
      component UiText text="@Menus/No goals in practice" fontSize=26 minFontSize=17 color=#A0A8B0FF outlineColor=#000000B0 outlineWidth=2
    object Training active=false
      component RectTransform anchorMin=0,0.5 anchorMax=0.55,0.5 anchoredPosition=20,0 sizeDelta=-30,60
      component UiText text="@Training" fontSize=30 minFontSize=20 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Collects
      component RectTransform anchorMin=0.55,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-150 sizeDelta=-30,44
      object Coins
        component RectTransform anchorMin=0,0 anchorMax=0.33,1 anchoredPosition=0,0 sizeDelta=0,0
        object Icon
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=30,30
          component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
        object Amount
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=20,0 sizeDelta=-40,0
          component UiText text="0" fontSize=26 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Drink
        component RectTransform anchorMin=0.33,0 anchorMax=0.66,1 anchoredPosition=0,0 sizeDelta=0,0
        object Off
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=30,30
          component UiImage sprite=UI/drink color=#FFFFFF50 raycastTarget=false
        object On active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=30,30
          component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
        object Amount
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=20,0 sizeDelta=-40,0
          component UiText text="" fontSize=26 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Crate
        component RectTransform anchorMin=0.66,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        object Off
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=30,30
          component UiImage sprite=UI/crate_common color=#FFFFFF50 raycastTarget=false
        object Common active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=30,30
          component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
        object Rare active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=30,30
          component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
        object Epic active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=20,0 sizeDelta=30,30
          component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
        object Amount
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=20,0 sizeDelta=-40,0
          component UiText text="" fontSize=26 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Daily
      component RectTransform anchorMin=0.55,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-206 sizeDelta=-30,44
      object L1
        component RectTransform anchorMin=0.0,0 anchorMax=0.2,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="S" fontSize=32 font=DejaVuSans-Bold color=#50505AFF outlineColor=#000000B0 outlineWidth=2
      object L2
        component RectTransform anchorMin=0.2,0 anchorMax=0.4,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="K" fontSize=32 font=DejaVuSans-Bold color=#50505AFF outlineColor=#000000B0 outlineWidth=2
      object L3
        component RectTransform anchorMin=0.4,0 anchorMax=0.6,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="A" fontSize=32 font=DejaVuSans-Bold color=#50505AFF outlineColor=#000000B0 outlineWidth=2
      object L4
        component RectTransform anchorMin=0.6,0 anchorMax=0.8,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="T" fontSize=32 font=DejaVuSans-Bold color=#50505AFF outlineColor=#000000B0 outlineWidth=2
      object L5
        component RectTransform anchorMin=0.8,0 anchorMax=1.0,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="E" fontSize=32 font=DejaVuSans-Bold color=#50505AFF outlineColor=#000000B0 outlineWidth=2
    object Tokens
      component RectTransform anchorMin=0.55,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-256 sizeDelta=-30,36
      object Text
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="" fontSize=24 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Time active=false
      component RectTransform anchorMin=0.55,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-206 sizeDelta=-30,80
      object Text
        component RectTransform anchorMin=0,0.5 anchorMax=0.6,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="00:00" fontSize=34 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object LevelType
        component RectTransform anchorMin=0.6,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        object FinishLine active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Finish line" fontSize=22 minFontSize=14 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Session active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Session" fontSize=22 minFontSize=14 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Records
      component RectTransform anchorMin=0.55,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,112 sizeDelta=-30,150
      object Best
        component RectTransform anchorMin=0,1 anchorMax=0.5,1 anchoredPosition=0,-14 sizeDelta=0,28
        component UiText text="@Menus/Best" fontSize=20 minFontSize=13 color=#A0A8B0FF outlineColor=#000000B0 outlineWidth=2
      object Run
        component RectTransform anchorMin=0.5,1 anchorMax=1,1 anchoredPosition=0,-14 sizeDelta=0,28
        component UiText text="@Menus/This run" fontSize=20 minFontSize=13 color=#A0A8B0FF outlineColor=#000000B0 outlineWidth=2
      object HighScore
        component RectTransform anchorMin=0,0.55 anchorMax=0.5,0.8 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="0" fontSize=24 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object CurrentScore
        component RectTransform anchorMin=0.5,0.55 anchorMax=1,0.8 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="0" fontSize=24 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object HighCombo
        component RectTransform anchorMin=0,0.3 anchorMax=0.5,0.55 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="0" fontSize=24 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object CurrentCombo
        component RectTransform anchorMin=0.5,0.3 anchorMax=1,0.55 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="0" fontSize=24 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Distance
        component RectTransform anchorMin=0,0.05 anchorMax=1,0.3 anchoredPosition=0,0 sizeDelta=0,0
        object High
          component RectTransform anchorMin=0,0 anchorMax=0.5,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="0 m" fontSize=24 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Current
          component RectTransform anchorMin=0.5,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="0 m" fontSize=24 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Entry active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=-40,88
      object GetReadyBack active=false
        component RectTransform anchorMin=0,0 anchorMax=0.3,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/button color=#A0A8B0FF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Back" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object GetReadyOk active=false
        component RectTransform anchorMin=0.7,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/OK" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Pause active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=-40,88
      object Resume
        component RectTransform anchorMin=0,0 anchorMax=0.24,1 anchoredPosition=0,0 sizeDelta=-10,0
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Resume" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object PauseSettings
        component RectTransform anchorMin=0.25,0 anchorMax=0.45,1 anchoredPosition=0,0 sizeDelta=-10,0
        component UiImage sprite=UI/button color=#A0A8B0FF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Settings" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object PauseControls
        component RectTransform anchorMin=0.46,0 anchorMax=0.66,1 anchoredPosition=0,0 sizeDelta=-10,0
        component UiImage sprite=UI/button color=#A0A8B0FF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Controls" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object EndRun
        component RectTransform anchorMin=0.67,0 anchorMax=0.84,1 anchoredPosition=0,0 sizeDelta=-10,0
        component UiImage sprite=UI/button color=#FF6A4DFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/End run" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Retry
        component RectTransform anchorMin=0.85,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        object PauseRetry
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/button color=#FFD933FF
          component UiButton
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Menus/Retry" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object ConfirmQuit active=false
      component UiOverlay
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,0 sizeDelta=560,220
      component UiImage sprite=UI/panel color=#1B2430FF
      object Question
        component RectTransform anchorMin=0,1 anchorMax=1,1 anchoredPosition=0,-40 sizeDelta=0,60
        component UiText text="@Menus/End this run?" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object CancelEndRun
        component RectTransform anchorMin=0,0 anchorMax=0.5,0 anchoredPosition=0,64 sizeDelta=-40,88
        component UiImage sprite=UI/button color=#A0A8B0FF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/No" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object ConfirmEndRun
        component RectTransform anchorMin=0.5,0 anchorMax=1,0 anchoredPosition=0,64 sizeDelta=-40,88
        component UiImage sprite=UI/button color=#FF6A4DFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Yes" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Bail active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=-40,88
      object Continue
        component RectTransform anchorMin=0,0 anchorMax=0.32,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Drink" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object WatchAd
        component RectTransform anchorMin=0.34,0 anchorMax=0.66,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/button color=#FFD933FF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Video" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object BailNext
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Next" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Finish active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=-40,88
      object Retry
        component RectTransform anchorMin=0,0 anchorMax=0.3,1 anchoredPosition=0,0 sizeDelta=0,0
        object FinishRetry
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/button color=#FFD933FF
          component UiButton
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Menus/Retry" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object SheetNext
        component RectTransform anchorMin=0.7,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Next" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object FinishTraining active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=-40,88
      object TrainingNext
        component RectTransform anchorMin=0.35,0 anchorMax=0.65,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Next" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Regen active=false
      component RectTransform anchorMin=0,0 anchorMax=0.55,0 pivot=0,0 anchoredPosition=0,16 sizeDelta=-40,88
      object BuyRegenGoals
        component RectTransform anchorMin=0,0 anchorMax=0.45,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/button color=#FFD933FF
        component UiButton
        object Cost
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="" fontSize=28 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object WatchAdRegenGoals
        component RectTransform anchorMin=0.5,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/New goals" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object NoInternet active=false
        component RectTransform anchorMin=0.5,1 anchorMax=1,1 anchoredPosition=0,14 sizeDelta=0,24
        component UiText text="@Menus/No video" fontSize=18 minFontSize=12 color=#FF6A4DFF outlineColor=#000000B0 outlineWidth=2
    object Tiers active=false
      component RectTransform anchorMin=0,1 anchorMax=0.3,1 pivot=0,1 anchoredPosition=20,-20 sizeDelta=0,40
      object Tier0
        component RectTransform anchorMin=0.00,0 anchorMax=0.33,1 anchoredPosition=0,0 sizeDelta=-6,0
        component UiImage sprite=UI/button color=#A0A8B0FF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="T1" fontSize=20 font=DejaVuSans-Bold color=#101418FF
      object Tier1
        component RectTransform anchorMin=0.33,0 anchorMax=0.67,1 anchoredPosition=0,0 sizeDelta=-6,0
        component UiImage sprite=UI/button color=#A0A8B0FF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="T2" fontSize=20 font=DejaVuSans-Bold color=#101418FF
      object Tier2
        component RectTransform anchorMin=0.67,0 anchorMax=1.00,1 anchoredPosition=0,0 sizeDelta=-6,0
        component UiImage sprite=UI/button color=#A0A8B0FF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="T3" fontSize=20 font=DejaVuSans-Bold color=#101418FF
