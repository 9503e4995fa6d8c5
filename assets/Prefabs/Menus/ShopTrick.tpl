# One trick button of the shop's tricks tab: the name, ten level pips, the
# badge of what is new, the price tag of an unbought trick and the level-up mark.
object ShopTrick
  component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,64
  component UiImage sprite=UI/button color=#24303EFF
  component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
  component UIPopScale amplitude=0.15 duration=0.4
  component CMenuShopTricksItem
    NameText=@Name
    LevelPips=[@Pips/Pip0 @Pips/Pip1 @Pips/Pip2 @Pips/Pip3 @Pips/Pip4 @Pips/Pip5 @Pips/Pip6 @Pips/Pip7 @Pips/Pip8 @Pips/Pip9]
    LevelUpPanel=@LevelUp
    LevelUpFx=@Fx
    PurchasePanel=@Price
    PurchaseFx=@Fx
    TrickNotification=@Badge
    TrickNotificationText=@Badge/Text
  object Name
    component RectTransform anchorMin=0,0.4 anchorMax=1,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-24,0
    component UiText text="" fontSize=24 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
  object Pips
    component RectTransform anchorMin=0,0 anchorMax=0.6,0.4 pivot=0,0 anchoredPosition=12,6 sizeDelta=-12,-8
    object Pip0
      component RectTransform anchorMin=0.00,0 anchorMax=0.10,1 sizeDelta=-4,0
      component UiImage color=#3A4250FF raycastTarget=false plain=bar
    object Pip1
      component RectTransform anchorMin=0.10,0 anchorMax=0.20,1 sizeDelta=-4,0
      component UiImage color=#3A4250FF raycastTarget=false plain=bar
    object Pip2
      component RectTransform anchorMin=0.20,0 anchorMax=0.30,1 sizeDelta=-4,0
      component UiImage color=#3A4250FF raycastTarget=false plain=bar
    object Pip3
      component RectTransform anchorMin=0.30,0 anchorMax=0.40,1 sizeDelta=-4,0
      component UiImage color=#3A4250FF raycastTarget=false plain=bar
    object Pip4
      component RectTransform anchorMin=0.40,0 anchorMax=0.50,1 sizeDelta=-4,0
      component UiImage color=#3A4250FF raycastTarget=false plain=bar
    object Pip5
      component RectTransform anchorMin=0.50,0 anchorMax=0.60,1 sizeDelta=-4,0
      component UiImage color=#3A4250FF raycastTarget=false plain=bar
    object Pip6
      component RectTransform anchorMin=0.60,0 anchorMax=0.70,1 sizeDelta=-4,0
      component UiImage color=#3A4250FF raycastTarget=false plain=bar
    object Pip7
      component RectTransform anchorMin=0.70,0 anchorMax=0.80,1 sizeDelta=-4,0
      component UiImage color=#3A4250FF raycastTarget=false plain=bar
    object Pip8
      component RectTransform anchorMin=0.80,0 anchorMax=0.90,1 sizeDelta=-4,0
      component UiImage color=#3A4250FF raycastTarget=false plain=bar
    object Pip9
      component RectTransform anchorMin=0.90,0 anchorMax=1.00,1 sizeDelta=-4,0
      component UiImage color=#3A4250FF raycastTarget=false plain=bar
  object LevelUp active=false
    component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-12,0 sizeDelta=20,30
    component UiImage sprite=UI/arrow color=#FFFFFFFF raycastTarget=false
  object Price active=false
    component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-12,0 sizeDelta=30,30
    component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
  object Badge active=false
    component UiOverlay
    component RectTransform anchorMin=1,1 anchorMax=1,1 anchoredPosition=-4,-4 sizeDelta=34,34
    component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
    object Text
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="0" fontSize=20 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
  object Fx
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
    component ParticleSystem duration=0.5 looping=false playOnAwake=false
