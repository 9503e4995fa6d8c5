# The in-run HUD page. The header bar covers the top 96 units and its score
# sits under it on the left, so the run's own widgets keep below and beside
# them: the combo in the middle, the clock on the right, the goals, letters
# or tokens and pickups on the left, the touch buttons bottom right.
object Hud active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuHud
    TrainingPanel=@Training
    GameplayPanel=@Gameplay
    FinishPanel=@Finish
    FinishLinePanel=@Finish/Line
    FinishTimePanel=@Finish/Time
    DevPanel=@Dev
    DevPiece=@Dev/Piece
    DevActiveCamera=@Dev/Camera
    BalanceMeterPanel=@BalanceMeter
    BalanceMeterLeftImage=@BalanceMeter/Left
    BalanceMeterRightImage=@BalanceMeter/Right
    BalanceMeterPegImage=@BalanceMeter/PegRoot/Peg
    BalanceMeterPegRoot=@BalanceMeter/PegRoot
    BalanceInitialTouch=@BalanceMeter/InitialTouch
    BalanceCurrentTouch=@BalanceMeter/CurrentTouch
    OllieBar=@OllieBar
    HudOllieBarFx=@OllieBar/Fx
    HudSwipeArrowXform=@SwipeArrow
    Multiplier=@Gameplay/Combo/Multiplier
    MultiplierX=@Gameplay/Combo/X
    BaseScore=@Gameplay/Combo/BaseScore
    ActiveTrick=@Gameplay/Combo/ActiveTrick
    TrickLog=@Gameplay/Combo/TrickLog
    HudActions=[@Gameplay/Action0 @Gameplay/Action1 @Gameplay/Action2 @Gameplay/Action3]
    TimeRemainingPanel=@Gameplay/Timer
    TimeRemaining=@Gameplay/Timer/Label
    PlusTimeRemaining=@Gameplay/Timer/PlusTime
    PlusTimeRemainingFx=@Gameplay/Timer/PlusTime/Fx
    LevelTypeFinishLine=@Gameplay/Timer/Type/FinishLine
    LevelTypeSession=@Gameplay/Timer/Type/Session
    TransferButton=@Gameplay/Buttons/Transfer
    TransferPop=@Gameplay/Buttons/Transfer
    TransferImage=@Gameplay/Buttons/Transfer/TransferFace
    TurnaroundImage=@Gameplay/Buttons/Transfer/TurnaroundFace
    TurnaroundCooldownPanel=@Gameplay/Buttons/Cooldown
    HudTurnaroundCooldownTimer=@Gameplay/Buttons/Cooldown/Seconds
    SpinButton=@Gameplay/Buttons/Spin
    SpinPop=@Gameplay/Buttons/Spin
    GrabButton=@Gameplay/Buttons/Grab
    GrabPop=@Gameplay/Buttons/Grab
    GoalsPanel=@Gameplay/Goals
    GoalItems=[@Gameplay/Goals/Goal0 @Gameplay/Goals/Goal1 @Gameplay/Goals/Goal2]
    RecordsPanel=@Gameplay/Records
    HighScore=@Gameplay/Records/HighScore
    HighCombo=@Gameplay/Records/HighCombo
    ObjectivesPanel=@Gameplay/Objectives
    DailyChallengePanel=@Gameplay/Objectives/Letters
    CareerStokensPanel=@Gameplay/Objectives/Tokens
    CareerStokenImagesOff=[@Gameplay/Objectives/Tokens/Off0 @Gameplay/Objectives/Tokens/Off1 @Gameplay/Objectives/Tokens/Off2]
    CareerStokenImagesOn=[@Gameplay/Objectives/Tokens/On0 @Gameplay/Objectives/Tokens/On1 @Gameplay/Objectives/Tokens/On2]
    DrinkPickupOff=@Gameplay/Objectives/Drink/Off
    DrinkPickupOn=@Gameplay/Objectives/Drink/On
    DrinkPickupAmount=@Gameplay/Objectives/Drink/Amount
    CratePickupOff=@Gameplay/Objectives/Crate/Off
    CratePickupCommon=@Gameplay/Objectives/Crate/Common
    CratePickupRare=@Gameplay/Objectives/Crate/Rare
    CratePickupEpic=@Gameplay/Objectives/Crate/Epic
    CratePickupAmount=@Gameplay/Objectives/Crate/Amount
    GetRewardsButton=@Gameplay/GetRewards
    GetRewardsCrateCommon=@Gameplay/GetRewards/Common
    GetRewardsCrateRare=@Gameplay/GetRewards/Rare
    GetRewardsCrateEpic=@Gameplay/GetRewards/Epic
    GetRewardsSparkles=@Gameplay/GetRewards/Sparkles
    GotObjectivePanel=@Gameplay/Message
    GotGoalPanel=@Gameplay/Message/Goal
    GotGoalText=@Gameplay/Message/Goal/Text
    GotGoalFx=@Gameplay/Message/Goal/Fx
    GotLetterPanel=@Gameplay/Message/Letter
    GotLetterLetters=[@Gameplay/Message/Letter/S @Gameplay/Message/Letter/K @Gameplay/Message/Letter/A @Gameplay/Message/Letter/T @Gameplay/Message/Letter/E]
    GotLetterFx=[@Gameplay/Message/Letter/S/Fx @Gameplay/Message/Letter/K/Fx @Gameplay/Message/Letter/A/Fx @Gameplay/Message/Letter/T/Fx @Gameplay/Message/Letter/E/Fx]
    UsedPerks=[@Gameplay/Perks/Perk0 @Gameplay/Perks/Perk1 @Gameplay/Perks/Perk2]
    UsedPerkLevels=[@Gameplay/Perks/Perk0/Level @Gameplay/Perks/Perk1/Level @Gameplay/Perks/Perk2/Level]
    BailPanel=@Bail
    BailText=@Bail/Reason
    BailComboPanel=@Bail/Combo
    BailComboText=@Bail/Combo/Points
    BailContinueFreePanel=@Bail/Free
    BailContinueFreeTrainingPanel=@Bail/Free/Training
    BailContinueFreePerkPanel=@Bail/Free/Perk
    BailContinuePerkAmount=@Bail/Free/Perk/Amount
    BailContinuePanel=@Bail/Drink
    BailContinueDrinkButton=@Bail/Drink/Button
    BailContinueCostText=@Bail/Drink/Button/Cost
    BailCountdownText=@Bail/Drink/Countdown
    BailContinueCareerPlusTimePanel=@Bail/Drink/PlusTime
    BailContinueAdRewardPanel=@Bail/Advert
    BailContinueAdButton=@Bail/Advert/Button
    BailContinueNoInternetPanel=@Bail/Advert/NoInternet
    BailContinuAdRewardIcons=[@Bail/Advert/Rewards/R0 @Bail/Advert/Rewards/R1 @Bail/Advert/Rewards/R2 @Bail/Advert/Rewards/R3 @Bail/Advert/Rewards/R4 @Bail/Advert/Rewards/R5 @Bail/Advert/Rewards/R6 @Bail/Advert/Rewards/R7 @Bail/Advert/Rewards/R8 @Bail/Advert/Rewards/R9 @Bail/Advert/Rewards/R10 @Bail/Advert/Rewards/R11]
    BailSkipButton=@Bail/Skip
  # The meter's face: green in the middle, yellow, then red towards the ends,
  # above the two halves the skater paints as the lean grows. The finger's
  # markers show only with the meter, while a balance runs.
  object BalanceMeter active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,140 sizeDelta=240,24
    object Face
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,0 anchoredPosition=0,4 sizeDelta=0,10
      object RedLeft
        component RectTransform anchorMin=0,0 anchorMax=0.2,1 sizeDelta=0,0
        component UiImage color=#E61F1AFF plain=bar
      object YellowLeft
        component RectTransform anchorMin=0.2,0 anchorMax=0.35,1 sizeDelta=0,0
        component UiImage color=#FFD600FF plain=bar
      object Green
        component RectTransform anchorMin=0.35,0 anchorMax=0.65,1 sizeDelta=0,0
        component UiImage color=#2ECC40FF plain=bar
      object YellowRight
        component RectTransform anchorMin=0.65,0 anchorMax=0.8,1 sizeDelta=0,0
        component UiImage color=#FFD600FF plain=bar
      object RedRight
        component RectTransform anchorMin=0.8,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#E61F1AFF plain=bar
    object Left
      component RectTransform anchorMin=0,0 anchorMax=0.5,1 sizeDelta=0,0 pivot=1,0.5
      component UiImage color=#FFFFFFFF plain=bar
    object Right
      component RectTransform anchorMin=0.5,0 anchorMax=1,1 sizeDelta=0,0 pivot=0,0.5
      component UiImage color=#FFFFFFFF plain=bar
    object PegRoot
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 sizeDelta=0,0
      object Peg
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 sizeDelta=8,72
        component UiImage color=#FFFFFFFF plain=bar
    object InitialTouch
      component RectTransform sizeDelta=24,24
      component UiImage sprite=UI/ring color=#FFFFFF80
    object CurrentTouch active=false
      component RectTransform sizeDelta=32,32
      component UiImage sprite=UI/ring color=#FFFFFFC0
  object OllieBar active=false
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0,0 sizeDelta=0,12
    component UiImage color=#3FB8FFFF plain=bar
    object Fx
      component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=20 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#3FB8FF
  # The in-run panel: the career clock and the floating trick texts (spin,
  # gap or smash, landed combo), which rise from the middle of the screen.
  object Gameplay
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    # The running combo, top middle: base points x multiplier, the trick in
    # progress and the ones before it.
    object Combo
      component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-100 sizeDelta=900,100
      object BaseScore
        component RectTransform anchorMin=0,1 anchorMax=0.5,1 pivot=1,1 anchoredPosition=-24,0 sizeDelta=0,40
        component UiText fontSize=34 alignment=right richText=true outlineWidth=2 outlineColor=#000000B0
      object X
        component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 sizeDelta=48,44
        component UiText text=x fontSize=30 alignment=center outlineWidth=2 outlineColor=#000000B0
      object Multiplier
        component RectTransform anchorMin=0.5,1 anchorMax=1,1 pivot=0,1 anchoredPosition=24,0 sizeDelta=0,40
        component UiText fontSize=34 alignment=left richText=true outlineWidth=2 outlineColor=#000000B0
      object ActiveTrick
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-40 sizeDelta=0,32
        component UiText fontSize=26 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
      object TrickLog
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-72 sizeDelta=0,26
        component UiText fontSize=18 alignment=center richText=true wrap=true color=#FFFFFFC0 outlineWidth=2 outlineColor=#000000B0
    object Timer active=false
      component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-24,-104 sizeDelta=260,96
      object Type
        component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 sizeDelta=40,44
        object FinishLine active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-12,-12
          component UiImage sprite=UI/goal_finish color=#FFFFFFFF raycastTarget=false
        object Session active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-12,-12
          component UiImage sprite=UI/timer color=#FFFFFFFF raycastTarget=false
      object Label
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=1,1 sizeDelta=-48,44
        component UiText fontSize=34 alignment=right outlineWidth=2 outlineColor=#000000B0
      object PlusTime active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=1,1 anchoredPosition=0,-46 sizeDelta=0,40
        component UiText text="" fontSize=30 alignment=right color=#7CFC6BFF outlineWidth=2 outlineColor=#000000B0
        component UIPopScale
        object Fx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=12 startLifetime=0.3,0.5 startSpeed=40,90 startSize=4,8 shape=sphere shapeRadius=10 startColor=#7CFC6B
    object Action0
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,40 sizeDelta=800,120
      component CMenuHudAction
        SpinText=@Gameplay/Action0/Spin
        GapSmashText=@Gameplay/Action0/GapSmash
        LandedScoreText=@Gameplay/Action0/Landed/Score
        LandedGradeText=@Gameplay/Action0/Landed/Grade
        Spin=@Gameplay/Action0/Spin
        GapSmash=@Gameplay/Action0/GapSmash
        Landed=@Gameplay/Action0/Landed
      object Spin active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=40 alignment=center outlineWidth=2 outlineColor=#000000B0
      object GapSmash active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=36 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
      object Landed active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Grade
          component RectTransform anchorMin=0,0.5 anchorMax=1,1 sizeDelta=0,0
          component UiText fontSize=44 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
        object Score
          component RectTransform anchorMin=0,0 anchorMax=1,0.5 sizeDelta=0,0
          component UiText fontSize=34 alignment=center outlineWidth=2 outlineColor=#000000B0
    object Action1
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,40 sizeDelta=800,120
      component CMenuHudAction
        SpinText=@Gameplay/Action1/Spin
        GapSmashText=@Gameplay/Action1/GapSmash
        LandedScoreText=@Gameplay/Action1/Landed/Score
        LandedGradeText=@Gameplay/Action1/Landed/Grade
        Spin=@Gameplay/Action1/Spin
        GapSmash=@Gameplay/Action1/GapSmash
        Landed=@Gameplay/Action1/Landed
      object Spin active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=40 alignment=center outlineWidth=2 outlineColor=#000000B0
      object GapSmash active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=36 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
      object Landed active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Grade
          component RectTransform anchorMin=0,0.5 anchorMax=1,1 sizeDelta=0,0
          component UiText fontSize=44 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
        object Score
          component RectTransform anchorMin=0,0 anchorMax=1,0.5 sizeDelta=0,0
          component UiText fontSize=34 alignment=center outlineWidth=2 outlineColor=#000000B0
    object Action2
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,40 sizeDelta=800,120
      component CMenuHudAction
        SpinText=@Gameplay/Action2/Spin
        GapSmashText=@Gameplay/Action2/GapSmash
        LandedScoreText=@Gameplay/Action2/Landed/Score
        LandedGradeText=@Gameplay/Action2/Landed/Grade
        Spin=@Gameplay/Action2/Spin
        GapSmash=@Gameplay/Action2/GapSmash
        Landed=@Gameplay/Action2/Landed
      object Spin active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=40 alignment=center outlineWidth=2 outlineColor=#000000B0
      object GapSmash active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=36 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
      object Landed active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Grade
          component RectTransform anchorMin=0,0.5 anchorMax=1,1 sizeDelta=0,0
          component UiText fontSize=44 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
        object Score
          component RectTransform anchorMin=0,0 anchorMax=1,0.5 sizeDelta=0,0
          component UiText fontSize=34 alignment=center outlineWidth=2 outlineColor=#000000B0
    object Action3
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,40 sizeDelta=800,120
      component CMenuHudAction
        SpinText=@Gameplay/Action3/Spin
        GapSmashText=@Gameplay/Action3/GapSmash
        LandedScoreText=@Gameplay/Action3/Landed/Score
        LandedGradeText=@Gameplay/Action3/Landed/Grade
        Spin=@Gameplay/Action3/Spin
        GapSmash=@Gameplay/Action3/GapSmash
        Landed=@Gameplay/Action3/Landed
      object Spin active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=40 alignment=center outlineWidth=2 outlineColor=#000000B0
      object GapSmash active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=36 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
      object Landed active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Grade
          component RectTransform anchorMin=0,0.5 anchorMax=1,1 sizeDelta=0,0
          component UiText fontSize=44 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
        object Score
          component RectTransform anchorMin=0,0 anchorMax=1,0.5 sizeDelta=0,0
          component UiText fontSize=34 alignment=center outlineWidth=2 outlineColor=#000000B0
    # The touch buttons the skater shows: transfer or turnaround, spin, grab.
    object Buttons
      component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-24,24 sizeDelta=360,260
      object Transfer active=false
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=0,0 sizeDelta=120,120
        component UiImage sprite=UI/button color=#2A3440C0
        component UiButton
        component UIPopScale
        object TransferFace active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Hud/Transfer" fontSize=22 minFontSize=14 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object TurnaroundFace active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Hud/Turn" fontSize=22 minFontSize=14 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object Cooldown active=false
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=0,130 sizeDelta=120,44
        object Seconds
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="" fontSize=30 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object Spin active=false
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-130,0 sizeDelta=110,110
        component UiImage sprite=UI/button color=#2A3440C0
        component UiButton
        component UIPopScale
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Hud/Spin" fontSize=24 minFontSize=16 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object Grab active=false
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-260,0 sizeDelta=110,110
        component UiImage sprite=UI/button color=#2A3440C0
        component UiButton
        component UIPopScale
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Hud/Grab" fontSize=24 minFontSize=16 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
    # The run's three goals, under the header's score.
    object Goals
      component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=24,-200 sizeDelta=460,132
      object Goal0 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,0 sizeDelta=0,40
        component UiImage sprite=UI/panel color=#10141880 raycastTarget=false
        component UIPopScale
        component CMenuGoalsItem
          CareerCheckMark=@Gameplay/Goals/Goal0/Check
          EndlessCheckMark=@Gameplay/Goals/Goal0/Token
          Description=@Gameplay/Goals/Goal0/Description
          Progress=@Gameplay/Goals/Goal0/Progress
        object Check active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=6,0 sizeDelta=28,28
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Token active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=6,0 sizeDelta=28,28
          component UiImage sprite=UI/token color=#FFFFFFFF raycastTarget=false
        object Description
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=40,0 sizeDelta=-120,0
          component UiText text="" fontSize=20 alignment=left color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0 wrap=false
        object Progress
          component RectTransform anchorMin=1,0 anchorMax=1,1 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=72,0
          component UiText text="" fontSize=20 alignment=right color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object Goal1 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-44 sizeDelta=0,40
        component UiImage sprite=UI/panel color=#10141880 raycastTarget=false
        component UIPopScale
        component CMenuGoalsItem
          CareerCheckMark=@Gameplay/Goals/Goal1/Check
          EndlessCheckMark=@Gameplay/Goals/Goal1/Token
          Description=@Gameplay/Goals/Goal1/Description
          Progress=@Gameplay/Goals/Goal1/Progress
        object Check active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=6,0 sizeDelta=28,28
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Token active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=6,0 sizeDelta=28,28
          component UiImage sprite=UI/token color=#FFFFFFFF raycastTarget=false
        object Description
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=40,0 sizeDelta=-120,0
          component UiText text="" fontSize=20 alignment=left color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0 wrap=false
        object Progress
          component RectTransform anchorMin=1,0 anchorMax=1,1 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=72,0
          component UiText text="" fontSize=20 alignment=right color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object Goal2 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-88 sizeDelta=0,40
        component UiImage sprite=UI/panel color=#10141880 raycastTarget=false
        component UIPopScale
        component CMenuGoalsItem
          CareerCheckMark=@Gameplay/Goals/Goal2/Check
          EndlessCheckMark=@Gameplay/Goals/Goal2/Token
          Description=@Gameplay/Goals/Goal2/Description
          Progress=@Gameplay/Goals/Goal2/Progress
        object Check active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=6,0 sizeDelta=28,28
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Token active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=6,0 sizeDelta=28,28
          component UiImage sprite=UI/token color=#FFFFFFFF raycastTarget=false
        object Description
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=40,0 sizeDelta=-120,0
          component UiText text="" fontSize=20 alignment=left color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0 wrap=false
        object Progress
          component RectTransform anchorMin=1,0 anchorMax=1,1 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=72,0
          component UiText text="" fontSize=20 alignment=right color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
    object Records active=false
      component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=24,-200 sizeDelta=460,90
      object HighScore
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=0,0 sizeDelta=0,40
        component UiText text="" fontSize=26 alignment=left color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object HighCombo
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=0,-44 sizeDelta=0,40
        component UiText text="" fontSize=26 alignment=left color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
    # The letters of the daily challenge (endless) or the spot's three tokens, the drink and crate pickups.
    object Objectives
      component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=24,-340 sizeDelta=460,48
      object Letters active=false
        component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=200,0
        object S
          component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=36,0
          component UiText text="S" fontSize=32 alignment=center color=#808080FF outlineWidth=2 outlineColor=#000000B0
          component UIPopScale
        object K
          component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=38,0 sizeDelta=36,0
          component UiText text="K" fontSize=32 alignment=center color=#808080FF outlineWidth=2 outlineColor=#000000B0
          component UIPopScale
        object A
          component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=76,0 sizeDelta=36,0
          component UiText text="A" fontSize=32 alignment=center color=#808080FF outlineWidth=2 outlineColor=#000000B0
          component UIPopScale
        object T
          component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=114,0 sizeDelta=36,0
          component UiText text="T" fontSize=32 alignment=center color=#808080FF outlineWidth=2 outlineColor=#000000B0
          component UIPopScale
        object E
          component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=152,0 sizeDelta=36,0
          component UiText text="E" fontSize=32 alignment=center color=#808080FF outlineWidth=2 outlineColor=#000000B0
          component UIPopScale
      object Tokens active=false
        component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=200,0
        object Off0
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=36,36
          component UiImage sprite=UI/token color=#FFFFFF50 raycastTarget=false
        object On0 active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=36,36
          component UiImage sprite=UI/token color=#FFFFFFFF raycastTarget=false
          component UIPopScale
        object Off1
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=44,0 sizeDelta=36,36
          component UiImage sprite=UI/token color=#FFFFFF50 raycastTarget=false
        object On1 active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=44,0 sizeDelta=36,36
          component UiImage sprite=UI/token color=#FFFFFFFF raycastTarget=false
          component UIPopScale
        object Off2
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=88,0 sizeDelta=36,36
          component UiImage sprite=UI/token color=#FFFFFF50 raycastTarget=false
        object On2 active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=88,0 sizeDelta=36,36
          component UiImage sprite=UI/token color=#FFFFFFFF raycastTarget=false
          component UIPopScale
      object Drink
        component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=210,0 sizeDelta=110,0
        object Off
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=32,32
          component UiImage sprite=UI/drink color=#FFFFFF50 raycastTarget=false
        object On active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=32,32
          component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
          component UIPopScale
        object Amount
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=38,0 sizeDelta=-38,0
          component UiText text="" fontSize=24 alignment=left color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object Crate
        component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=330,0 sizeDelta=130,0
        object Off
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=32,32
          component UiImage sprite=UI/crate_common color=#FFFFFF50 raycastTarget=false
        object Common active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=32,32
          component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
          component UIPopScale
        object Rare active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=32,32
          component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
          component UIPopScale
        object Epic active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=32,32
          component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
          component UIPopScale
        object Amount
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=38,0 sizeDelta=-38,0
          component UiText text="" fontSize=24 alignment=left color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
    # The endless run's early rewards: the crate on offer, sparkling when it is worth it.
    object GetRewards active=false
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-24,40 sizeDelta=150,150
      component UiImage sprite=UI/button color=#2A3440C0
      component UiButton
      object Common active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,12 sizeDelta=90,90
        component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
      object Rare active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,12 sizeDelta=90,90
        component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
      object Epic active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,12 sizeDelta=90,90
        component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
      object Sparkles active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,4 sizeDelta=0,30
        component UiText text="@ScriptMisc/Rewards" fontSize=22 minFontSize=14 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
    # The message box: a goal done, or a letter found.
    object Message active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,150 sizeDelta=520,80
      component UiImage sprite=UI/panel color=#101418C0 raycastTarget=false
      component UIPopScale
      object Goal active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="" fontSize=38 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
        object Fx
          component ParticleSystem playOnAwake=false looping=false duration=0.6 rateOverTime=0 burstCount=20 startLifetime=0.3,0.6 startSpeed=60,140 startSize=4,9 shape=sphere shapeRadius=20 startColor=#FFD600
      object Letter active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
        object S
          component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=110,0 sizeDelta=56,0
          component UiText text="S" fontSize=44 alignment=center color=#808080FF outlineWidth=2 outlineColor=#000000B0
          object Fx
            component ParticleSystem playOnAwake=false looping=false duration=0.6 rateOverTime=0 burstCount=16 startLifetime=0.3,0.6 startSpeed=60,140 startSize=4,9 shape=sphere shapeRadius=16 startColor=#FFD600
        object K
          component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=172,0 sizeDelta=56,0
          component UiText text="K" fontSize=44 alignment=center color=#808080FF outlineWidth=2 outlineColor=#000000B0
          object Fx
            component ParticleSystem playOnAwake=false looping=false duration=0.6 rateOverTime=0 burstCount=16 startLifetime=0.3,0.6 startSpeed=60,140 startSize=4,9 shape=sphere shapeRadius=16 startColor=#FFD600
        object A
          component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=234,0 sizeDelta=56,0
          component UiText text="A" fontSize=44 alignment=center color=#808080FF outlineWidth=2 outlineColor=#000000B0
          object Fx
            component ParticleSystem playOnAwake=false looping=false duration=0.6 rateOverTime=0 burstCount=16 startLifetime=0.3,0.6 startSpeed=60,140 startSize=4,9 shape=sphere shapeRadius=16 startColor=#FFD600
        object T
          component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=296,0 sizeDelta=56,0
          component UiText text="T" fontSize=44 alignment=center color=#808080FF outlineWidth=2 outlineColor=#000000B0
          object Fx
            component ParticleSystem playOnAwake=false looping=false duration=0.6 rateOverTime=0 burstCount=16 startLifetime=0.3,0.6 startSpeed=60,140 startSize=4,9 shape=sphere shapeRadius=16 startColor=#FFD600
        object E
          component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=358,0 sizeDelta=56,0
          component UiText text="E" fontSize=44 alignment=center color=#808080FF outlineWidth=2 outlineColor=#000000B0
          object Fx
            component ParticleSystem playOnAwake=false looping=false duration=0.6 rateOverTime=0 burstCount=16 startLifetime=0.3,0.6 startSpeed=60,140 startSize=4,9 shape=sphere shapeRadius=16 startColor=#FFD600
    # The perks taken into the run, bottom left.
    object Perks
      component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 anchoredPosition=24,24 sizeDelta=220,64
      object Perk0 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=0,0 sizeDelta=64,64
        component UiImage sprite=UI/perk_score color=#FFFFFFFF raycastTarget=false
        object Level
          component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=0,0 sizeDelta=28,28
          component UiText text="" fontSize=20 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object Perk1 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=72,0 sizeDelta=64,64
        component UiImage sprite=UI/perk_score color=#FFFFFFFF raycastTarget=false
        object Level
          component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=0,0 sizeDelta=28,28
          component UiText text="" fontSize=20 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object Perk2 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=144,0 sizeDelta=64,64
        component UiImage sprite=UI/perk_score color=#FFFFFFFF raycastTarget=false
        object Level
          component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=0,0 sizeDelta=28,28
          component UiText text="" fontSize=20 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
  # The swipe arrow, where the finger last swiped, fading out.
  object SwipeArrow
    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=96,32
    component UiImage sprite=UI/arrow color=#FFFFFF00 raycastTarget=false
  # The finish banner: the line reached, or the time up.
  object Finish active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,120 sizeDelta=640,100
    object Line active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
      component UiText text="@Hud/Finish!" fontSize=64 minFontSize=42 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
    object Time active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
      component UiText text="@Hud/Time Up!" fontSize=64 minFontSize=42 alignment=center color=#FF5040FF outlineWidth=2 outlineColor=#000000B0
  object Dev active=false
    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 anchoredPosition=24,100 sizeDelta=400,80
    object Piece
      component RectTransform anchorMin=0,0.5 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
      component UiText text="" fontSize=18 alignment=left color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
    object Camera
      component RectTransform anchorMin=0,0 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
      component UiText text="" fontSize=18 alignment=left color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
  # The bail panel: why, the combo lost, and the continue on offer.
  object Bail active=false
    component RectTransform sizeDelta=820,480
    component UiImage sprite=UI/panel color=#101418D0
    object Reason
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-70 sizeDelta=-40,70
      component UiText text="" fontSize=40 outlineWidth=2 outlineColor=#000000B0
    object Combo active=false
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-150 sizeDelta=-40,50
      object Points
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=34 color=#FF8080FF outlineWidth=2 outlineColor=#000000B0
    object Free active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,140 sizeDelta=-40,80
      object Training active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Hud/Get up and try again!" fontSize=34 minFontSize=22 outlineWidth=2 outlineColor=#000000B0
      object Perk active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Label
          component RectTransform anchorMin=0,0 anchorMax=0.8,1 sizeDelta=0,0
          component UiText text="@Hud/Get Up Free!" fontSize=34 minFontSize=22 outlineWidth=2 outlineColor=#000000B0
        object Amount
          component RectTransform anchorMin=0.8,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="" fontSize=34 color=#7CFC6BFF outlineWidth=2 outlineColor=#000000B0
    object Drink active=false
      component RectTransform anchorMin=0,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,116 sizeDelta=0,160
      object PlusTime active=false
        component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=0,32
        component UiText text="@Hud/+ time" fontSize=22 minFontSize=14 color=#7CFC6BFF outlineWidth=2 outlineColor=#000000B0
      object Button
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 sizeDelta=340,88
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 sizeDelta=0,0
          component UiText text="@Menus/Continue" fontSize=34 minFontSize=22 outlineWidth=2 outlineColor=#000000B0
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="1" fontSize=34 outlineWidth=2 outlineColor=#000000B0
      object Countdown
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,44
        component UiText text="" fontSize=30 outlineWidth=2 outlineColor=#000000B0
    # The advert continue and the roulette of what it pays on top.
    object Advert active=false
      component RectTransform anchorMin=0.5,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,116 sizeDelta=0,160
      object Button
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,0 sizeDelta=340,88
        component UiImage sprite=UI/button color=#F39C12FF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=0.7,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Hud/Watch" fontSize=34 minFontSize=22 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object Rewards
        component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,0 sizeDelta=96,66
        object R0 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Coins S" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R1 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Coins M" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R2 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Coins L" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R3 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Coins XL" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R4 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Coins XXL" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R5 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Coins XXXL" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R6 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Drink 1" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R7 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Drinks S" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R8 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Drinks M" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R9 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Common" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R10 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Rare" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
        object R11 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
            component UiText text="@Hud/Epic" fontSize=18 minFontSize=12 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object NoInternet active=false
        component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=0,32
        component UiText text="@Hud/No video available" fontSize=20 minFontSize=13 alignment=center color=#FF8080FF outlineWidth=2 outlineColor=#000000B0
    object Skip
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=200,88
      component UiImage sprite=UI/button color=#2A3440FF
      component UiButton
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="@Menus/Skip" fontSize=28 minFontSize=18 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
  # The training HUD: the steps of the spot's type, what to do next, and the
  # skater's meters and buttons of its own.
  object Training active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
    component CMenuHudTraining
    object Header
      component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-16 sizeDelta=700,64
      component UiImage sprite=UI/panel color=#101418C0 raycastTarget=false
      object HeaderText
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="" fontSize=40 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
    object PauseButton
      component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=16,-16 sizeDelta=80,64
      component UiImage sprite=UI/button color=#2A3440C0
      component UiButton
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="II" fontSize=34 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
    object BasicsPanel active=false
      component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=16,-100 sizeDelta=300,220
      object OlliesGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,0 sizeDelta=0,38
        object OlliesGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object OlliesGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object OlliesGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object OlliesGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
      object KickflipsGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-42 sizeDelta=0,38
        object KickflipsGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object KickflipsGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object KickflipsGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object KickflipsGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
      object MaxOlliesGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-84 sizeDelta=0,38
        object MaxOlliesGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object MaxOlliesGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object MaxOlliesGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object MaxOlliesGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
      object GrindsGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-126 sizeDelta=0,38
        object GrindsGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object GrindsGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object GrindsGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object GrindsGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
      object TransfersGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-168 sizeDelta=0,38
        object TransfersGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object TransfersGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object TransfersGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object TransfersGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
    object AdvancedPanel active=false
      component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=16,-100 sizeDelta=300,220
      object TurnaroundGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,0 sizeDelta=0,38
        object TurnaroundGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object TurnaroundGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object TurnaroundGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object TurnaroundGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
      object ManualsGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-42 sizeDelta=0,38
        object ManualsGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object ManualsGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object ManualsGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object ManualsGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
      object NosegrindsGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-84 sizeDelta=0,38
        object NosegrindsGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object NosegrindsGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object NosegrindsGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object NosegrindsGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
      object SpinsGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-126 sizeDelta=0,38
        object SpinsGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object SpinsGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object SpinsGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object SpinsGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
      object BoardslidesGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-168 sizeDelta=0,38
        object BoardslidesGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object BoardslidesGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object BoardslidesGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object BoardslidesGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
    object AirsPanel active=false
      component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=16,-100 sizeDelta=300,220
      object BoostsGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,0 sizeDelta=0,38
        object BoostsGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object BoostsGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object BoostsGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object BoostsGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
      object GrabsGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-42 sizeDelta=0,38
        object GrabsGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object GrabsGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object GrabsGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object GrabsGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
      object FlipsGoal
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-84 sizeDelta=0,38
        object FlipsGoalHighlight active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiImage color=#FFFFFF30 raycastTarget=false plain=backdrop
        object FlipsGoalCheck active=false
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=4,0 sizeDelta=26,26
          component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object FlipsGoalText
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=36,0 sizeDelta=-40,0
          component UiText text="" fontSize=22 alignment=left color=#808080FF outlineWidth=2 outlineColor=#000000B0
        object FlipsGoalFx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=14 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=12 startColor=#2ECC40
    object Instructions
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=900,300
      object OllieInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Touch and hold the screen to crouch" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object OllieInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Let go to ollie!" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object FliptrickInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Ollie, then swipe in the air to flip the board" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object FliptrickInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Swipe another way for a new flip trick" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object MaxOllieInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Hold until the ollie bar is full" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object MaxOllieInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Full! Let go for a max ollie" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object GrindInstructionText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Ollie onto the rail to grind" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object TransferInstructionText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Tap Transfer to fly to the other ramp" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object TurnaroundInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Tap Turn to turn around" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object TurnaroundInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Wait for the turn to cool down" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object ManualInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Swipe on the ground to manual" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object ManualInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Swipe and hold to land in a manual" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object NosegrindInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Ollie towards the rail" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object NosegrindInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Swipe up now for a nose grind" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object NosegrindInstructionText03 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Nose grind!" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object SpinInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Ollie, then spin in the air" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object SpinInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Tap Spin now!" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object BoardslideInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Ollie towards the rail" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object BoardslideInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Tap Spin to turn the board sideways" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object BoardslideInstructionText03 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Boardslide!" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object BoostInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Roll onto the boost ramp" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object BoostInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Ollie now to boost!" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object GrabInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Boost off the ramp" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object GrabInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Hold Grab and swipe" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object GrabInstructionText03 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Swipe while you hold Grab" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object GrabInstructionText04 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Hold the grab!" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object GrabInstructionText05 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Great grabs!" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object FlipInstructionText01 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Boost off the ramp" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object FlipInstructionText02 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Swipe with two fingers to flip" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object FlipInstructionText03 active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,56
        component UiText text="@Hud/Great flips!" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object BalanceInstructionText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-60 sizeDelta=0,56
        component UiText text="@Hud/Keep the meter balanced" fontSize=32 minFontSize=21 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object MaxOllieInfoText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,90 sizeDelta=0,56
        component UiText text="@Hud/The fuller the bar, the higher the ollie" fontSize=32 minFontSize=21 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
      object ManualInfoText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,90 sizeDelta=0,56
        component UiText text="@Hud/Manuals keep a combo going" fontSize=32 minFontSize=21 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
      object SpinInfoText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,90 sizeDelta=0,56
        component UiText text="@Hud/Spins add to any trick" fontSize=32 minFontSize=21 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
      object FliptrickInfoText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,90 sizeDelta=0,56
        component UiText text="" fontSize=32 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
      object NosegrindInfoText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,90 sizeDelta=0,56
        component UiText text="" fontSize=32 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
      object BoardslideInfoText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,90 sizeDelta=0,56
        component UiText text="" fontSize=32 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
      object GrabInfoText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,90 sizeDelta=0,56
        component UiText text="" fontSize=32 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
      object FlipInfoText active=false
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,90 sizeDelta=0,56
        component UiText text="" fontSize=32 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
      object OllieInstructionPanel active=false
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,-120 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#FFFFFF40 raycastTarget=false
      object FliptrickInstructionPanel active=false
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,-120 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#FFFFFF40 raycastTarget=false
      object MaxOllieInstructionPanel active=false
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,-120 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#FFFFFF40 raycastTarget=false
      object GrindInstructionPanel active=false
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,-120 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#FFFFFF40 raycastTarget=false
      object ManualInstructionPanel active=false
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,-120 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#FFFFFF40 raycastTarget=false
      object NosegrindInstructionPanel active=false
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,-120 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#FFFFFF40 raycastTarget=false
      object FlipInstructionPanel active=false
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,-120 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#FFFFFF40 raycastTarget=false
    object TrainingButtons
      component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-24,24 sizeDelta=360,260
      object TransferButton active=false
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=0,0 sizeDelta=120,120
        component UiImage sprite=UI/button color=#2A3440C0
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Hud/Transfer" fontSize=22 minFontSize=14 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object TurnaroundButton active=false
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=0,0 sizeDelta=120,120
        component UiImage sprite=UI/button color=#2A3440C0
        component UiButton
        component UIPopScale
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Hud/Turn" fontSize=22 minFontSize=14 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object SpinButton active=false
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-130,0 sizeDelta=120,120
        component UiImage sprite=UI/button color=#2A3440C0
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Hud/Spin" fontSize=22 minFontSize=14 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object GrabButton active=false
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-260,0 sizeDelta=120,120
        component UiImage sprite=UI/button color=#2A3440C0
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Hud/Grab" fontSize=22 minFontSize=14 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
      object TurnaroundCooldownPanel active=false
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=0,130 sizeDelta=120,44
        object TurnaroundCooldownTimer
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="" fontSize=30 alignment=center color=#FFFFFFFF outlineWidth=2 outlineColor=#000000B0
    object GotObjectivePanel active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,170 sizeDelta=520,70
      component UiImage sprite=UI/panel color=#101418C0 raycastTarget=false
      object GotObjectiveText
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="" fontSize=36 alignment=center color=#FFD600FF outlineWidth=2 outlineColor=#000000B0
      object GotObjectiveFx
        component ParticleSystem playOnAwake=false looping=false duration=0.6 rateOverTime=0 burstCount=18 startLifetime=0.3,0.6 startSpeed=60,140 startSize=4,9 shape=sphere shapeRadius=20 startColor=#FFD600
    object BalanceMeterPanel active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,140 sizeDelta=240,24
      object Face
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,0 anchoredPosition=0,4 sizeDelta=0,10
        object RedLeft
          component RectTransform anchorMin=0,0 anchorMax=0.2,1 sizeDelta=0,0
          component UiImage color=#E61F1AFF plain=bar
        object YellowLeft
          component RectTransform anchorMin=0.2,0 anchorMax=0.35,1 sizeDelta=0,0
          component UiImage color=#FFD600FF plain=bar
        object Green
          component RectTransform anchorMin=0.35,0 anchorMax=0.65,1 sizeDelta=0,0
          component UiImage color=#2ECC40FF plain=bar
        object YellowRight
          component RectTransform anchorMin=0.65,0 anchorMax=0.8,1 sizeDelta=0,0
          component UiImage color=#FFD600FF plain=bar
        object RedRight
          component RectTransform anchorMin=0.8,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#E61F1AFF plain=bar
      object BalanceMeterLeftImage
        component RectTransform anchorMin=0,0 anchorMax=0.5,1 sizeDelta=0,0 pivot=1,0.5
        component UiImage color=#FFFFFFFF plain=bar
      object BalanceMeterRightImage
        component RectTransform anchorMin=0.5,0 anchorMax=1,1 sizeDelta=0,0 pivot=0,0.5
        component UiImage color=#FFFFFFFF plain=bar
      object BalanceMeterPegRoot
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 sizeDelta=0,0
        object BalanceMeterPegImage
          component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 sizeDelta=8,72
          component UiImage color=#FFFFFFFF plain=bar
      object BalanceInitialTouch
        component RectTransform sizeDelta=24,24
        component UiImage sprite=UI/ring color=#FFFFFF80
      object BalanceCurrentTouch active=false
        component RectTransform sizeDelta=32,32
        component UiImage sprite=UI/ring color=#FFFFFFC0
    object OllieBar active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0,0 sizeDelta=0,12
      component UiImage color=#3FB8FFFF plain=bar
      object OllieBarFx
        component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=20 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#3FB8FF
    object SwipeArrowXform
      component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=96,32
      component UiImage sprite=UI/arrow color=#FFFFFF00 raycastTarget=false
