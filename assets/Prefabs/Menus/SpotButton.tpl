# One career spot on spot selection: locked, to buy, playable with its goal
# tiers and reward, or beaten with its records.
object SpotButton
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component UiImage sprite=UI/panel color=#1A2028E0
  component CMenuEntrySpotItemButton
    SelectedPanel=@Selected
    TrainingSelectedPanel=@TrainingSelected
    NameText=@Name
    LevelType=@LevelType
    SessionPanel=@Session
    SessionText=@Session/Text
    SelectButton=@Select
    LockedPanel=@Locked
    ChecksRequiredPanel=@Locked/Checks
    ChecksRequiredText=@Locked/Checks/Text
    PurchaseButton=@Locked/Purchase
    PurchaseCostText=@Locked/Purchase/Cost
    SpotPanel=@Spot
    GoalsPanel=@Spot/Goals
    GoalTier01=[@Spot/Goals/GoalTier01/Image0 @Spot/Goals/GoalTier01/Image1 @Spot/Goals/GoalTier01/Image2 @Spot/Goals/GoalTier01/Image3 @Spot/Goals/GoalTier01/Image4 @Spot/Goals/GoalTier01/Image5]
    GoalTier02=[@Spot/Goals/GoalTier02/Image0 @Spot/Goals/GoalTier02/Image1 @Spot/Goals/GoalTier02/Image2 @Spot/Goals/GoalTier02/Image3 @Spot/Goals/GoalTier02/Image4 @Spot/Goals/GoalTier02/Image5]
    GoalTier03=[@Spot/Goals/GoalTier03/Image0 @Spot/Goals/GoalTier03/Image1 @Spot/Goals/GoalTier03/Image2 @Spot/Goals/GoalTier03/Image3 @Spot/Goals/GoalTier03/Image4 @Spot/Goals/GoalTier03/Image5]
    RewardPanel=@Reward
    RewardLockedPanel=@Reward/Locked
    RewardNameText=@Reward/Name
    RewardPurchaseButton=@Reward/Purchase
    RewardPurchaseCostText=@Reward/Purchase/Cost
    BeatenPanel=@Beaten
    RecordScoreText=@Beaten/Score
    RecordComboText=@Beaten/Combo
    TrainingPanel=@Spot/Training
    TrainingCheckMark=@Spot/Training/Check
    PurchaseSpotFx=@PurchaseFx
    PurchaseRewardFx=@RewardFx
  object Selected active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=8,8
    component UiImage color=#3FB8FF60 plain=backdrop
  object TrainingSelected active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=8,8
    component UiImage color=#7CD96B60 plain=backdrop
  object Name
    component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-10 sizeDelta=-20,50
    component UiText text="" fontSize=30
  object LevelType
    component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-10,-60 sizeDelta=40,40
    component UiImage sprite=UI/goal_finish color=#FFFFFFFF
  object Session active=false
    component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-60 sizeDelta=-70,40
    object Text
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="" fontSize=24
  object Locked active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,-120 anchoredPosition=0,-40
    component UiImage color=#00000080 plain=backdrop
    object Checks active=false
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-10 sizeDelta=-20,40
      object Text
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=26
    object Purchase active=false
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,20 sizeDelta=200,70
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton
      object Cost
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=28
  object Spot active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,-120 anchoredPosition=0,-40
    object Goals
      component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-10 sizeDelta=200,60
      object GoalTier01
        component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 anchoredPosition=-10,0 sizeDelta=50,50
        object Image0 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/star color=#FFFFFFFF
        object Image1 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/lock color=#FFFFFFFF
        object Image2 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#80868CFF plain=bar
        object Image3 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#A0C8E8FF plain=bar
        object Image4 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#C0E0FFFF plain=bar
        object Image5 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/achievement color=#FFFFFFFF
      object GoalTier02
        component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 anchoredPosition=50,0 sizeDelta=50,50
        object Image0 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/star color=#FFFFFFFF
        object Image1 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/lock color=#FFFFFFFF
        object Image2 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#80868CFF plain=bar
        object Image3 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#A0C8E8FF plain=bar
        object Image4 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#C0E0FFFF plain=bar
        object Image5 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/achievement color=#FFFFFFFF
      object GoalTier03
        component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 anchoredPosition=110,0 sizeDelta=50,50
        object Image0 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/star color=#FFFFFFFF
        object Image1 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/lock color=#FFFFFFFF
        object Image2 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#80868CFF plain=bar
        object Image3 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#A0C8E8FF plain=bar
        object Image4 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#C0E0FFFF plain=bar
        object Image5 active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/achievement color=#FFFFFFFF
    object Training active=false
      component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-10 sizeDelta=200,60
      component UiText text="@Training" fontSize=28 minFontSize=18
      object Check active=false
        component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,40
        component UiImage sprite=UI/check color=#FFFFFFFF
  object Reward active=false
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,110 sizeDelta=-20,130
    component UiImage sprite=UI/panel color=#10141880
    object Name
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-5 sizeDelta=-10,50
      component UiText text="" fontSize=22
    object Purchase active=false
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,8 sizeDelta=200,60
      component UiImage sprite=UI/button color=#F2C230FF
      component UiButton
      object Cost
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=26
    object Locked active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiImage color=#00000090 plain=backdrop
  object Beaten active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,-120 anchoredPosition=0,-40
    object Score
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-10 sizeDelta=-20,44
      component UiText text="" fontSize=30
    object Combo
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-60 sizeDelta=-20,44
      component UiText text="" fontSize=30
  object Select active=false
    component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,20 sizeDelta=220,88
    component UiImage sprite=UI/button color=#3FB8FFFF
    component UiButton
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Play" fontSize=32 minFontSize=21
  object PurchaseFx
    component ParticleSystem playOnAwake=false looping=false duration=1 rateOverTime=0 burstCount=24 startLifetime=0.4,0.8 startSpeed=2,5 startSize=0.1,0.2 shape=sphere shapeRadius=0.3 startColor=#3FB8FF
  object RewardFx
    component ParticleSystem playOnAwake=false looping=false duration=1 rateOverTime=0 burstCount=24 startLifetime=0.4,0.8 startSpeed=2,5 startSize=0.1,0.2 shape=sphere shapeRadius=0.3 startColor=#F2C230
