# The end-of-run unlock reveal: one card at a time (its title, the line's text and its
# picture) with its button, and the panel shown while the finished page routes on.
object Unlock active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
  component CMenuEndUnlock IncludeBackdrop=true
    UnlockTypeName=@Card/Title
    UnlockItemName=@Card/Item
    UnlockPop=@Card
    UnlockFx=@Card/Fx
    UnlockPanel=@Card
    UnlockButton=@Card/UnlockButton
    highScoreButton=@Card/Pictures/highScoreButton
    highComboButton=@Card/Pictures/highComboButton
    highDistanceButton=@Card/Pictures/highDistanceButton
    coinsButton=@Card/Pictures/coinsButton
    doubledCoinsPanel=@Card/Pictures/doubledCoinsPanel
    DCDayPanel=@Card/Pictures/DCDayPanel
    adCoinsMediumButton=@Card/Pictures/adCoinsMediumButton
    adCoinsLargeButton=@Card/Pictures/adCoinsLargeButton
    adCoinsXLargeButton=@Card/Pictures/adCoinsXLargeButton
    adCoinsXXLargeButton=@Card/Pictures/adCoinsXXLargeButton
    adCoinsXXXLargeButton=@Card/Pictures/adCoinsXXXLargeButton
    drinksButton=@Card/Pictures/drinksButton
    adDrinksSmallButton=@Card/Pictures/adDrinksSmallButton
    adDrinksMediumButton=@Card/Pictures/adDrinksMediumButton
    commonCrateButton=@Card/Pictures/commonCrateButton
    rareCrateButton=@Card/Pictures/rareCrateButton
    dailyChallengeButton=@Card/Pictures/dailyChallengeButton
    beatCareerGoalsButton=@Card/Pictures/beatCareerGoalsButton
    beatCareerGoalTierButton=@Card/Pictures/beatCareerGoalTierButton
    unlockedBonusGoalsButton=@Card/Pictures/unlockedBonusGoalsButton
    unlockedCareerSpotButton=@Card/Pictures/unlockedCareerSpotButton
    unlockedEndlessTierButton=@Card/Pictures/unlockedEndlessTierButton
    unlockedEndlessLayerButton=@Card/Pictures/unlockedEndlessLayerButton
    unlockedEndlessPieceButton=@Card/Pictures/unlockedEndlessPieceButton
    beatEndlessGoalsButton=@Card/Pictures/beatEndlessGoalsButton
    earnedEpicCrateButton=@Card/Pictures/earnedEpicCrateButton
    gotNewGoalsButton=@Card/Pictures/gotNewGoalsButton
    newGoal01=@Card/Pictures/gotNewGoalsButton/newGoal01
    newGoal02=@Card/Pictures/gotNewGoalsButton/newGoal02
    newGoal03=@Card/Pictures/gotNewGoalsButton/newGoal03
    unlocksDoneContinuingPanel=@Continuing
    TokensToNextEpicCrateText=@Card/Tokens
  object Card active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,-20 sizeDelta=620,480
    component UiImage sprite=UI/panel color=#101418F0
    component UIPopScale
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-24 sizeDelta=-40,56
      component UiText text="" fontSize=38 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
    object Pictures
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,30 sizeDelta=220,160
      object highScoreButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/goal_score color=#FFFFFFFF raycastTarget=false
      object highComboButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/goal_combo color=#FFFFFFFF raycastTarget=false
      object highDistanceButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/goal_finish color=#FFFFFFFF raycastTarget=false
      object coinsButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
      object doubledCoinsPanel active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,-96 sizeDelta=200,30
        component UiImage color=#000000A0 raycastTarget=false plain=backdrop
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Doubled!" fontSize=22 minFontSize=14 font=DejaVuSans-Bold color=#FFD933FF
      object DCDayPanel active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,-130 sizeDelta=200,30
        component UiImage color=#000000A0 raycastTarget=false plain=backdrop
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
          component UiText text="@Menus/Double-coin day!" fontSize=22 minFontSize=14 font=DejaVuSans-Bold color=#FFD933FF
      object adCoinsMediumButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
      object adCoinsLargeButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
      object adCoinsXLargeButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
      object adCoinsXXLargeButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
      object adCoinsXXXLargeButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
      object drinksButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
      object adDrinksSmallButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
      object adDrinksMediumButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
      object commonCrateButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
      object rareCrateButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
      object dailyChallengeButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/goal_daily color=#FFFFFFFF raycastTarget=false
      object beatCareerGoalsButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/star color=#FFFFFFFF raycastTarget=false
      object beatCareerGoalTierButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/achievement color=#FFFFFFFF raycastTarget=false
      object unlockedBonusGoalsButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/goal_perk color=#FFFFFFFF raycastTarget=false
      object unlockedCareerSpotButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/career color=#FFFFFFFF raycastTarget=false
      object unlockedEndlessTierButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/endless color=#FFFFFFFF raycastTarget=false
      object unlockedEndlessLayerButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/rooftops color=#FFFFFFFF raycastTarget=false
      object unlockedEndlessPieceButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/streets color=#FFFFFFFF raycastTarget=false
      object beatEndlessGoalsButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/achievement color=#FFFFFFFF raycastTarget=false
      object earnedEpicCrateButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
      object gotNewGoalsButton active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiImage sprite=UI/new color=#FFFFFFFF raycastTarget=false
        object newGoal01 active=false
          component RectTransform anchorMin=0.00,0 anchorMax=0.33,0.3 anchoredPosition=0,0 sizeDelta=-10,0
          component UiImage sprite=UI/star color=#FFFFFFFF raycastTarget=false
        object newGoal02 active=false
          component RectTransform anchorMin=0.33,0 anchorMax=0.67,0.3 anchoredPosition=0,0 sizeDelta=-10,0
          component UiImage sprite=UI/star color=#FFFFFFFF raycastTarget=false
        object newGoal03 active=false
          component RectTransform anchorMin=0.67,0 anchorMax=1.00,0.3 anchoredPosition=0,0 sizeDelta=-10,0
          component UiImage sprite=UI/star color=#FFFFFFFF raycastTarget=false
    object Item
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,140 sizeDelta=-40,50
      component UiText text="" fontSize=32 color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Tokens active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,110 sizeDelta=-40,28
      component UiText text="" fontSize=20 color=#A0A8B0FF
    object UnlockButton
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,24 sizeDelta=280,90
      component UiImage sprite=UI/button color=#4DE64DFF
      component UiButton
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,0 sizeDelta=0,0
        component UiText text="@Menus/OK" fontSize=34 minFontSize=22 font=DejaVuSans-Bold color=#101418FF
    object Fx
      component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=24 startLifetime=0.3,0.6 startSpeed=60,140 startSize=4,9 shape=sphere shapeRadius=30 startColor=#FFD933
  object Continuing active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,0 sizeDelta=600,80
    component UiText text="@Menus/Continuing..." fontSize=40 minFontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
