# The shipment popup over the shop: a dimmed screen, a panel with the
# shipment's picture (one of three), its name, crate count and detail lines,
# and the gem price on the buy button; a close button at the corner.
object IapDetail active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuIapDetail
    TitleText=@Panel/Title
    CratePackCommonIcon=@Panel/Picture/Common
    CratePackRareIcon=@Panel/Picture/Rare
    CratePackEpicIcon=@Panel/Picture/Epic
    CoinIcon=@Panel/Amount/CoinIcon
    GemIcon=@Panel/Amount/GemIcon
    DrinkIcon=@Panel/Amount/DrinkIcon
    CratesIcon=@Panel/Amount/CratesIcon
    AmountText=@Panel/Amount/Text
    DescriptionText01=@Panel/Description01
    DescriptionText02=@Panel/Description02
    DescriptionText03=@Panel/Description03
    GemCostPanel=@Panel/Purchase/GemCost
    GemCostText=@Panel/Purchase/GemCost/Text
    PurchaseButton=@Panel/Purchase
    HideButton=@Panel/Close
  object Dim
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    component UiImage color=#000000A0 plain=backdrop
  object Panel
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=640,560
    component UiImage sprite=UI/panel color=#1B2430F0
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-20 sizeDelta=-120,64
      component UiText text="" fontSize=44 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object Picture
      component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-96 sizeDelta=180,140
      object Common active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
      object Rare active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
      object Epic active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
    object Amount
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-250 sizeDelta=-80,56
      object CoinIcon active=false
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 sizeDelta=44,44
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
      object GemIcon active=false
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 sizeDelta=44,44
        component UiImage sprite=UI/gem color=#FFFFFFFF raycastTarget=false
      object DrinkIcon active=false
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 sizeDelta=44,44
        component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
      object CratesIcon active=false
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 sizeDelta=44,44
        component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
      object Text
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=30,0
        component UiText text="" fontSize=36 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object Description01 active=false
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-316 sizeDelta=-80,44
      component UiText text="" fontSize=30 font=DejaVuSans alignment=left outlineColor=#000000B0 outlineWidth=2
    object Description02 active=false
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-364 sizeDelta=-80,44
      component UiText text="" fontSize=30 font=DejaVuSans alignment=left outlineColor=#000000B0 outlineWidth=2
    object Description03 active=false
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-412 sizeDelta=-80,44
      component UiText text="" fontSize=30 font=DejaVuSans alignment=left outlineColor=#000000B0 outlineWidth=2
    object Purchase
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,24 sizeDelta=280,84
      component UiImage sprite=UI/button color=#4DE64DFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object GemCost active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Icon
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=24,0 sizeDelta=44,44
          component UiImage sprite=UI/gem color=#FFFFFFFF raycastTarget=false
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-80,0 anchoredPosition=30,0
          component UiText text="" fontSize=40 font=DejaVuSans-Bold color=#101418FF
    object Close
      component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-12,-12 sizeDelta=72,72
      component UiImage sprite=UI/button color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="X" fontSize=40 font=DejaVuSans-Bold color=#101418FF
